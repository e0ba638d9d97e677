/*
 * Lets entities touch, hurt each other and die. Contacts are noted through `add_contact` and stay
 * until the entity's next `update`, which runs the callbacks, takes the damage and then forgets
 * them. `may_collide` and `is_collided` are the tests for a pair: the first compares flags, the
 * second shapes.
 */
#include "game/entity/collidable.hpp"

#include <limits>

#include "core/debug-switches.hpp"
#include "engine/graphic/animation/anim.hpp"
#include "game/entity/entity-debug.hpp"
#include "game/entity/util/hit-test.hpp"

class Player;

namespace {

// Looks from one side only; `may_collide` asks it both ways, so a flag on either entity is enough
// to keep them apart.
bool ignores(const Collidable& self, const Collidable& other) {
  const Entity_status& status = self.m_status;
  return (status.ignore_master && self.m_master.is(other)) ||
         (status.ignore_self_type && self.m_type_id == other.m_type_id) ||
         (status.ignore_player && other.m_type_id == type_id_of<Player>()) ||
         (status.ignore_enemy && other.m_status.is_enemy) || (status.ignore_bullet && other.m_status.is_bullet);
}

} // namespace

Collidable::Collidable(Type_id type_id) : Entity(type_id) {
  m_status.collidable = true;
}

void Collidable::update(Delta_time dt) {
  // Callbacks come before the damage, so they see the hit points from before this step's contacts,
  // and a change they make to `m_hp` counts in the death check below.
  run_collision_cbs();
  for (const Collidable* other : contacts())
    sub_hp(other->m_dmg);
  // With `no_damage` an entity lives on even at 0 hit points or less.
  if (m_hp <= 0 && !m_status.no_damage) {
    kill();
    return;
  }
  Entity::update(dt);
  // Contacts are cleared once used; otherwise one touch would deal its damage again in every later
  // step.
  m_status.collided = false;
  m_collided.clear();
}

void Collidable::run_collision_cbs() {
  for (Collidable* other : contacts())
    for (const Collision_cb& callback : m_collision_cbs)
      callback(*this, *other);
}

void Collidable::draw(Image& dst, Vec offset) {
  Entity::draw(dst, offset);
  if (kvt::debug_hitboxes)
    draw_hitbox(*this, offset);
}

const Hitbox* Collidable::get_hitbox() {
  const Anim* anim = m_anim_ctx.m_anim;
  // The default cache, with no animation and no hitbox, is already the right answer for an entity
  // without an animation.
  if (m_hitbox_cache.deg != m_phys.deg || m_hitbox_cache.anim != anim)
    m_hitbox_cache = {m_phys.deg, anim, anim ? anim->hitbox_at(facing_deg()) : nullptr};
  return m_hitbox_cache.hitbox;
}

// A negative amount heals. On overflow the wrapped result is replaced by the nearest limit: taking
// 5 from the lowest value plus 1 gives the lowest value, not a huge positive one.
void Collidable::sub_hp(std::int64_t amount) {
  using Limits = std::numeric_limits<std::int64_t>;
  // The console can set both numbers to anything.
  if (!m_status.no_damage && __builtin_sub_overflow(m_hp, amount, &m_hp))
    m_hp = amount > 0 ? Limits::min() : Limits::max();
}

void Collidable::add_contact(Collidable& other) {
  m_status.collided = true;
  m_collided.insert(&other);
}

bool may_collide(const Collidable& a, const Collidable& b) {
  return !ignores(a, b) && !ignores(b, a);
}

bool is_collided(Collidable& a, Collidable& b) {
  const Hitbox* box_a = a.get_hitbox();
  const Hitbox* box_b = b.get_hitbox();
  // An entity never hits itself, and one without a hitbox touches nothing.
  if (&a == &b || !box_a || !box_b)
    return false;
  const Vec pos_a = a.m_phys.pos;
  const Vec pos_b = b.m_phys.pos;
  // Hitbox centres are relative to the entity's position. The cheap circle test comes first and
  // spares distant pairs the polygon test.
  return circles_overlap(pos_a + box_a->center, box_a->radius, pos_b + box_b->center, box_b->radius) &&
         polygons_overlap(*box_a, pos_a, *box_b, pos_b);
}
