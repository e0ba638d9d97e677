#pragma once

#include <optional>

#include "util/json-fwd.hpp"
#include "util/vec.hpp"

class Entity;

/// Makes the entities of one kind. It is built once from the kind's entry in entities.json; a `kvt::Error` thrown
/// then gets the entry's name from the manager.
class Entity_loader {
public:
  virtual ~Entity_loader() = default;

  /// Gets an entity from `kvt::entity_mgr` (`obtain` or `add`), has it `prepare`d and applies the kind's settings.
  /// `master` may be null.
  virtual Entity* operator()(Entity* master, Vec pos) = 0;

  /// False for a loader that always returns null.
  virtual bool makes_entity() const { return true; }

protected:
  /// Puts a new entity at `pos` and gives it its master, with the master's speed and direction.
  static void prepare(Entity& entity, Entity* master, Vec pos);
};

/// The member of a definition that has no default. Throws `kvt::Error` when it is absent.
const json& required_key(const json& node, const Str& key);

/// A member that says how many things to make or draw at once, 0 when it is negative.
/// Throws `kvt::Error` for so many that the game would freeze. Without a `fallback` the member is required.
int read_count(const json& node, const Str& key, std::optional<int> fallback = {});

/// A member that says how often to make something; 0 is once in every step. Throws `kvt::Error` for a period that is
/// negative or so short that it would flood the game. Without a `fallback` the member is required.
Seconds read_period(const json& node, const Str& key, std::optional<Seconds> fallback = {});
