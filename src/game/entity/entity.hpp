#pragma once

#include "game/entity/entity-animated.hpp"
#include "game/entity/entity-ref.hpp"
#include "game/entity/entity-status.hpp"
#include "game/entity/util/phys.hpp"
#include "util/snapshot.hpp"

class Collidable;
struct Hitbox;

using Uid = std::uint16_t;

/// Tells classes apart, not the kinds of entities.json: all bullets share one.
using Type_id = const void*;

/// The id of a class, which may be incomplete here.
template <class T>
Type_id type_id_of() {
  static char tag;
  return &tag;
}

/// Anything that moves in the game world. Entities live in the manager's pool and are made by `Entity_mgr::make`.
///
/// A death takes two steps: `kill` marks the entity, and the manager's next update calls `on_kill` and `on_remove`.
/// After that a new entity of the same class may be built in its place, so hold an `Entity_ref`, not a pointer.
class Entity : public Entity_animated {
public:
  Phys m_phys;
  Uid m_uid; ///< counts up from 1 after every clear, and wraps
  Entity_status m_status;
  Type_id m_type_id;
  Str m_name;                   ///< the kind that it was made from
  Entity_ref m_master;          ///< whoever fired or spawned it; empty when there was none or it is gone
  Vec m_old_pos;                ///< the position at the start of the last update
  bool m_old_pos_ready = false; ///< there has been an update

  /// A subclass passes `type_id_of` itself.
  explicit Entity(Type_id type_id = type_id_of<Entity>());

  /// Advances the animation, the effects and the motion, then runs the update callbacks.
  virtual void update(Delta_time dt);

  virtual void on_remove();
  virtual void on_kill();

  /// The hitbox for the present direction, or null.
  virtual const Hitbox* get_hitbox() { return nullptr; }

  /// Null for an entity without hit points. Unlike the `collidable` flag, this cannot be forged from the console.
  virtual Collidable* as_collidable() { return nullptr; }

  /// Ends its life and asks the manager for `on_kill` and `on_remove`.
  void kill();

  /// Where a sprite or a hitbox with the angle `own_deg` faces. Unless `fixed_deg` is set, it is turned by `turn`, and
  /// with a random-angle flag also by an angle that tells one entity of a kind from the next.
  real facing_deg(real own_deg, real turn) const;

  /// The same for its own animation, which turns with the motion.
  real facing_deg() const { return facing_deg(m_anim_ctx.m_deg, m_phys.deg); }

  /// The next entity gets the uid 1.
  static void reset_uid_counter();
  /// The uid of the newest entity: a test puts it back when it ends.
  static Snapshot save_uid_counter();
  static void restore_uid_counter(const Snapshot& saved);

private:
  friend class Entity_ref;
  friend class Entity_list;

  /// Owns nothing: every `Entity_ref` watches it, and it ends with the entity. Made for the first of them.
  Shared<Entity> m_anchor;
};
