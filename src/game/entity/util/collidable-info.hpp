#pragma once

#include "util/json-fwd.hpp"
#include "util/types.hpp"

class Collidable;

/// The collision settings of an entity kind.
struct Collidable_info {
  std::int64_t hp{};
  std::int64_t dmg{};
  Str explosion; ///< the kind that is made where the entity is killed
  bool ignore_enemy = false;
  bool ignore_bullet = false;
  bool ignore_self_type = false;
  bool ignore_master = true;
  bool ignore_player = false;

  /// The keys stand in the entry itself.
  void load(const json& entry);

  void accept(Collidable& entity) const;
};
