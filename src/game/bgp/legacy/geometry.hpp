#pragma once
/// Points and angles for the patterns. Angles turn clockwise on screen from the positive x axis.
#include "engine/graphic/image/image.hpp"
#include "engine/graphic/util/turn.hpp"

namespace bgp {

inline Vec centre_of(const Image& image) {
  return {image.width() * 0.5, image.height() * 0.5};
}

/// The offset that is `distance` long and points along `radians`.
inline Vec polar(real distance, real radians) {
  return Vec(std::cos(radians), std::sin(radians)) * distance;
}

} // namespace bgp
