#pragma once
/// Points and angles for the patterns. Angles turn clockwise on screen from the positive x axis.
#include <numbers>

#include "engine/graphic/image/image.hpp"
#include "util/vec.hpp"

namespace bgp {

inline Vec centre_of(const Image& image) {
  return {image.width() * 0.5, image.height() * 0.5};
}

constexpr real to_radians(real degrees) {
  return static_cast<real>(degrees * (std::numbers::pi / 180));
}

/// The offset that is `distance` long and points along `radians`.
inline Vec polar(real distance, real radians) {
  return Vec(std::cos(radians), std::sin(radians)) * distance;
}

/// `point` turned about `pivot`, worked out in double precision.
inline Vec turned(Vec point, double radians, Vec pivot = {}) {
  const double x = double{point.x} - pivot.x;
  const double y = double{point.y} - pivot.y;
  const double cos = std::cos(radians);
  const double sin = std::sin(radians);
  return {x * cos - y * sin + pivot.x, x * sin + y * cos + pivot.y};
}

} // namespace bgp
