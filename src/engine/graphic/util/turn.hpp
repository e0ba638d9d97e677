#pragma once
#include <cmath>
#include <numbers>

#include "util/vec.hpp"

/// Worked out in double precision and rounded once.
constexpr real to_radians(real degrees) {
  return static_cast<real>(degrees * std::numbers::pi / 180);
}

/// `point` turned clockwise on screen about `pivot` and then moved right by `shift_x`, with a single rounding at the
/// end.
inline Vec turn_about(Vec point, Vec pivot, double radians, double shift_x = 0) {
  const double x = double{point.x} - pivot.x;
  const double y = double{point.y} - pivot.y;
  const double cos = std::cos(radians);
  const double sin = std::sin(radians);
  return {x * cos - y * sin + pivot.x + shift_x, x * sin + y * cos + pivot.y};
}

/// The same about (0, 0), in degrees.
inline Vec turn_point(Vec point, real deg, double shift_x = 0) {
  return turn_about(point, {}, to_radians(deg), shift_x);
}
