#pragma once

#include "util/vec.hpp"

/// entities.json gives speeds, accelerations and forces per 1/60 s; this turns them into values per second.
inline constexpr real file_speed_scale = 60;

/// The motion of an entity, in pixels, seconds and degrees. 0 degrees is +x, and 90 is down the canvas.
class Phys {
public:
  Vec pos;
  real speed{};            ///< not negative: assign through `set_speed` what may be
  real accel{};            ///< along the direction of motion, so it does not start a body at rest
  real decel{};            ///< braking; half of it acts in a step
  real deg{};              ///< the direction of motion, kept wrapped by whoever assigns it
  real rot_speed{};        ///< the direction turns by twice this in a second
  real rot_accel{};        ///< added to `rot_speed` in a second
  real rot_decel{};        ///< taken from `rot_speed` in a second
  bool invert_rot = false; ///< turns towards smaller angles

  Vec get_vel() const;

  /// The zero vector keeps the direction.
  void set_vel(Vec vel);

  /// A negative speed turns the direction round.
  void set_speed(real new_speed);

  void update(Delta_time dt);

private:
  /// Turns by `turn_speed` degrees per second, kept unrounded between the two halves of a step.
  void turn(double turn_speed, Delta_time dt);
  Vec accelerate(Delta_time dt);

  // The last answer of `get_vel`, which spares a body flying straight all trigonometry.
  mutable Vec m_cached_vel;
  mutable real m_cached_deg{};
  mutable real m_cached_speed{};
};

/// The unit vector of a direction.
Vec deg_to_vec(real deg);

/// The direction of a vector, in [0, 360]; 0 for the zero vector.
real vec_to_deg(Vec v);

/// The vector scaled to length 1; the zero vector stays as it is.
Vec unit_vec(Vec v);

/// Where `target` will be when `bullet` has flown as far from its start as the target then is.
Vec predict_target_pos(const Phys& bullet, const Phys& target);
