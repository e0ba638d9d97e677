#pragma once
#include <cmath>
#include <numbers>

#include "util/vec.hpp"

/// Worked out in double precision and rounded once.
constexpr real to_radians(real degrees) {
  return static_cast<real>(degrees * std::numbers::pi / 180);
}

/// `point` turned clockwise on screen about (0, 0) and then moved right by `shift_x`, with a single rounding at the
/// end.
inline Vec turn_point(Vec point, real deg, double shift_x = 0) {
  const double angle = to_radians(deg);
  const double cos = std::cos(angle);
  const double sin = std::sin(angle);
  return {static_cast<real>(point.x * cos - point.y * sin + shift_x), static_cast<real>(point.x * sin + point.y * cos)};
}
