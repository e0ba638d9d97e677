#pragma once

#include "game/entity/entity-list.hpp"
#include "game/entity/util/scatter.hpp"
#include "util/json-fwd.hpp"

class Collider;
class Collider_optimizer;
class Entity_loader;

/// The file that defines every kind of entity.
inline constexpr const char* entity_definitions_path = "scripts/gameplay/entities.json";

/// Owns the entities of a game: makes them by the name of their kind, and steps, collides and buries them.
class Entity_mgr {
public:
  Entity_mgr();
  ~Entity_mgr();
  Entity_mgr(const Entity_mgr&) = delete;
  Entity_mgr& operator=(const Entity_mgr&) = delete;

  /// Builds a loader for every entry of the definition file. The animations must be loaded. A faulty entry is a
  /// `kvt::Error` that names it.
  void register_types();

  /// The same for definitions that are at hand.
  void register_types(const json& definitions);

  /// Drops the loaders, which point into the animations. Nothing can be made until the next `register_types`.
  void forget_types() { m_entity_loaders.clear(); }
  bool has_types() const { return !m_entity_loaders.empty(); }

  /// How many entities may be live at a time, those that die in this step included. Play stays far below it, and a
  /// world that is full of the costliest of the shipped kinds, gathered in one place, still steps and draws in well
  /// under a second, as each passes over its own kind; kinds that touch each other cost seconds where they meet
  /// (docs/performance.md). Past it the world makes no more, so that no command can fill the memory or stop the game.
  static constexpr std::size_t max_live = 5'000;

  /// Makes an entity of a kind, or returns null when the kind, like an explosion, has no entity of its own, and when
  /// the world is full. An unknown name is looked for in the file again. A kind that comes to make itself is a
  /// `kvt::Error`.
  Entity* make(Entity* master, const Str& name, Vec pos);

  /// As `make`, for callers that need the entity: a kind without one is a `kvt::Error`, and nothing is made.
  /// Null only when the world is full.
  Entity* make_required(Entity* master, const Str& name, Vec pos);

  /// Whether `max_live` entities are live or dying. A killed entity leaves room from the next step on.
  bool is_full() const { return occupied_count() >= max_live; }

  /// The entities that count towards `max_live`: those made since the last step, and the dying, included.
  std::size_t occupied_count() const { return m_entities.occupied(); }

  /// For loaders: a new `T` in the first free slot of its class, or else as by `add`.
  template <class T>
  T& obtain() {
    return m_entities.obtain<T>();
  }

  /// For loaders: a new `T` in a new slot, which joins `entities` at the next update.
  template <class T>
  T& add() {
    return m_entities.add<T>();
  }

  /// One step of the world.
  void update(Delta_time dt);

  /// Draws the live entities in two layers, `layer_up` last, moved by the camera's `offset`.
  /// Draws nothing while `kvt::debug_objects` is off.
  void draw(Image& dst, Vec offset);

  /// Starts a new world: `erase_entities`, and no collider either. The loaders stay.
  void clear();

  /// Drops every entity without any callback, the player and the pending scatters, and restarts the uids.
  /// Every `Entity_ref` goes empty. Pointers to the entities dangle from the next update on.
  void erase_entities();

  /// Every slot in order, live or dead.
  const std::vector<Entity*>& entities() const { return m_entities.slots(); }

  /// The first live entity of `entities` with this uid, or null.
  Entity* find(Uid uid) const;

  /// The live entities of `entities`: those made since the last step join them at the next.
  std::size_t live_count() const;
  /// Every slot, live or dead, and every entity made since the last step: what the next step walks.
  std::size_t carried_count() const { return m_entities.size(); }
  /// The pairs that the last step's collision pass offered and tested (`Collider::pairs_tried`).
  std::size_t pairs_tried() const;
  std::uint64_t allocated_bytes() const { return m_entities.allocated_bytes(); }

  /// Null until a ship is made. A dead ship stays the player.
  Entity* player() const { return m_player; }

  /// For the ship's loader, which must make it by `add`. Clearing the manager forgets it.
  void set_player(Entity* player) { m_player = player; }

  /// Acts in the next scatter pass, provided there is a player.
  void add_scatter(const Scatter& scatter) { m_scatters.push_back(scatter); }

  /// Null when nothing collides.
  Collider* collider() const { return m_collider.get(); }
  void set_collider(Shared<Collider> collider) { m_collider = std::move(collider); }

private:
  Shared<Entity_loader> find_loader(const Str& name);
  Shared<Entity_loader> add_loader(const Str& name, const json& entry);
  Entity* run_loader(Entity_loader& loader, Entity* master, const Str& name, Vec pos);

  void remove_out_of_bounds();
  void kill_and_remove();
  void apply_scatters();
  void optimize_collider();
  void resolve_collisions();
  void update_entities(Delta_time dt);

  Entity* m_player{};
  Entity_list m_entities;
  std::unordered_map<Str, Shared<Entity_loader>> m_entity_loaders;
  std::vector<const Str*> m_kinds_being_made; ///< the outermost first
  std::vector<Scatter> m_scatters;
  Shared<Collider> m_collider;
  Unique<Collider_optimizer> m_optimizer;
  Seconds m_collider_time{}; ///< what the last collision pass took
};

namespace kvt {

/// The manager of the running game; null outside one.
inline Unique<Entity_mgr> entity_mgr;

} // namespace kvt
