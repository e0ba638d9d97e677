#pragma once

#include "game/entity/entity.hpp"
#include "game/entity/util/contact-set.hpp"

/// An entity that can be hit. Bullets are plain ones; the player and the enemies derive from it.
class Collidable : public Entity {
public:
  using Collision_cb = std::function<void(Collidable& self, Collidable& other)>;

  std::int64_t m_hp{};  ///< it dies at its first update with 0 or less
  std::int64_t m_dmg{}; ///< dealt to everything that it touches, in every step of the contact
  std::list<Collision_cb> m_collision_cbs;

  /// A subclass passes `type_id_of` itself.
  explicit Collidable(Type_id type_id = type_id_of<Collidable>());

  /// Runs the collision callbacks and takes the damage. Then it either dies, and keeps its contacts, or moves on.
  void update(Delta_time dt) override;

  void draw(Image& dst, Vec offset) override;

  /// Looked up anew only when the direction of motion or the animation has changed.
  const Hitbox* get_hitbox() override;

  Collidable* as_collidable() final { return this; }

  /// Does nothing with `no_damage`.
  void sub_hp(std::int64_t amount);

  /// Notes that `other` touches it, once however often it is told, and sets `collided`.
  void add_contact(Collidable& other);

  /// Whatever has touched it since its last update.
  std::span<Collidable* const> contacts() const { return m_collided.items(); }

private:
  void run_collision_cbs();

  struct Hitbox_cache {
    real deg{};
    const Anim* anim{};
    const Hitbox* hitbox{};
  };

  Contact_set m_collided;
  Hitbox_cache m_hitbox_cache;
};

/// Whether the ignore flags of both let them touch.
bool may_collide(const Collidable& a, const Collidable& b);

/// Whether the hitboxes of two different entities overlap.
bool is_collided(Collidable& a, Collidable& b);
