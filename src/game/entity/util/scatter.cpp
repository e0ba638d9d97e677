/*
 * Changes an entity's velocity by its distance from a point, and shakes the camera if the player
 * is caught.
 */
#include "game/entity/util/scatter.hpp"

#include "game/entity/camera.hpp"
#include "game/entity/entity.hpp"
#include "util/random.hpp"

void Scatter::apply(Entity& entity, bool is_player) const {
  constexpr real shake_at_centre = 1.f / 3;
  Phys& phys = entity.m_phys;
  const Vec outwards = phys.pos - pos;
  const real distance = length(outwards);
  // Written as a negation so that a NaN distance is turned away too; a zero range would divide by
  // zero below.
  if (range == 0 || power == 0 || !(distance <= range))
    return;

  // At 50 of 200 this is 0.75, so a power of 100 adds 75.
  const real strength = 1 - distance / range;
  if (kind == Kind::random) {
    phys.set_vel(phys.get_vel() + deg_to_vec(rand_real(0, 360)) * strength * power);
  } else {
    const Vec push = unit_vec(outwards) * power * strength;
    phys.set_vel(phys.get_vel() + (kind == Kind::pull ? -push : push));
  }

  if (is_player && !no_shake && kvt::camera)
    kvt::camera->add_shake(strength * shake_at_centre);
}
