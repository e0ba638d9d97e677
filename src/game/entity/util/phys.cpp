/*
 * Moves a body that is described by a direction and a speed, and converts between these and
 * velocity vectors. `update` goes through `turn` and `accelerate` twice, and since each works on
 * what the step before left in `deg` and `speed`, the order of its lines shapes the path.
 * `predict_target_pos` runs the same `update` on copies, so its forecast follows the same motion.
 */
#include "game/entity/util/phys.hpp"

#include <algorithm>
#include <numbers>

#include "core/timing.hpp"
#include "util/math.hpp"

Vec deg_to_vec(real deg) {
  const real radians = deg * (std::numbers::pi_v<real> / 180);
  return {std::cos(radians), std::sin(radians)};
}

real vec_to_deg(Vec v) {
  constexpr real degrees_per_radian = 57.2957763671875f;
  if (v.x == 0)
    return v.y > 0 ? 90.f : v.y < 0 ? 270.f : 0.f;
  if (v.y == 0)
    return v.x > 0 ? 0.f : 180.f;
  const real deg = degrees_per_radian * std::atan(v.y / v.x);
  // The arctangent only covers -90 to 90 degrees, so the signs pick the quadrant: (-1, 1) gives
  // -45 + 180 = 135, and (1, -1) gives -45 + 360 = 315.
  return v.x < 0 ? deg + 180 : v.y < 0 ? deg + 360 : deg;
}

Vec unit_vec(Vec v) {
  const real size = length(v);
  return size == 0 ? Vec{} : v / size;
}

Vec Phys::get_vel() const {
  // `deg` and `speed` can be assigned directly, so the cache is checked against their values.
  if (deg != m_cached_deg || speed != m_cached_speed) {
    m_cached_vel = deg_to_vec(deg) * speed;
    m_cached_deg = deg;
    m_cached_speed = speed;
  }
  return m_cached_vel;
}

void Phys::set_vel(Vec vel) {
  speed = length(vel);
  deg = wrap_deg(vel == Vec{} ? deg : vec_to_deg(vel));
}

void Phys::set_speed(real new_speed) {
  speed = std::abs(new_speed);
  // A speed of -5 at 30 degrees becomes 5 at 210.
  if (new_speed < 0)
    deg = wrap_deg(deg + 180);
}

// Two half steps around the move. The game's speeds are tuned to this scheme, quirks included: each half turns
// by a whole step's worth, and only the first one brakes.
void Phys::update(Delta_time dt) {
  const double half = dt / 2;
  const double first_rot_speed = std::max(rot_speed + rot_accel * half - rot_decel * half, 0.0);
  turn(first_rot_speed, dt);
  // Taken before the braking below, which therefore slows the move of the next step, not of this
  // one.
  const Vec mid_vel = accelerate(dt);
  speed = static_cast<real>(std::max(speed - decel * half, 0.0));
  pos = {pos.x + mid_vel.x * dt, pos.y + mid_vel.y * dt};
  const double second_rot_speed = std::max(rot_accel * half + first_rot_speed - rot_decel * half, 0.0);
  rot_speed = static_cast<real>(second_rot_speed);
  turn(second_rot_speed, dt);
  accelerate(dt);
}

void Phys::turn(double turn_speed, Delta_time dt) {
  deg = wrap_deg(static_cast<real>(deg + (invert_rot ? -turn_speed : turn_speed) * dt));
}

/// Half a step of acceleration; returns the new velocity.
Vec Phys::accelerate(Delta_time dt) {
  Vec vel = get_vel();
  if (accel != 0) {
    const Vec along = unit_vec(vel);
    const double gain = accel * dt / 2;
    // A negative `accel` can push the velocity past zero, and `set_vel` then turns the body round;
    // `decel` stops at 0.
    vel = {vel.x + along.x * gain, vel.y + along.y * gain};
  }
  set_vel(vel);
  return vel;
}

Vec predict_target_pos(const Phys& bullet, const Phys& target) {
  constexpr int max_steps = 1000;
  Phys future_bullet = bullet;
  Phys future_target = target;
  for (int step = 0; step < max_steps; ++step) {
    future_bullet.update(kvt::target_update_time);
    future_target.update(kvt::target_update_time);
    const Vec flown = future_bullet.pos - bullet.pos;
    const Vec to_target = future_target.pos - bullet.pos;
    // Compares squared distances from the bullet's start, which spares two square roots.
    if (dot(flown, flown) >= dot(to_target, to_target))
      return future_target.pos;
  }

  // The bullet does not catch up soon, so a straight guess will do.
  if (bullet.speed <= 0)
    return target.pos;
  // A target 300 away and a bullet at 100 give 3 seconds; a target at speed 50 is then met 150
  // further on.
  const real flight_time = length(target.pos - bullet.pos) / bullet.speed;
  return target.pos + unit_vec(target.get_vel()) * flight_time * target.speed;
}
