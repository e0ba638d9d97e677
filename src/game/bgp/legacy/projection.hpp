#pragma once
/// The little geometry that the 3D patterns need. A larger z is farther away: higher on screen, and darker.
#include "game/bgp/legacy/geometry.hpp"

namespace bgp {

/// The pace of the turning cube and hills.
inline constexpr double turn_per_frame = 1.0 / 240;

/// The sine and cosine of an angle, worked out once for a whole model.
struct Turn {
  explicit Turn(double radians) : sin(std::sin(real(radians))), cos(std::cos(real(radians))) {}
  real sin;
  real cos;
};

/// Turns a point about the vertical axis.
inline Vec3 rotate_y(Vec3 p, Turn turn) {
  return {p.x * turn.cos + p.z * turn.sin, p.y, p.z * turn.cos - p.x * turn.sin};
}

/// Tilts a point by 0.1 radians about the x axis, then turns it.
inline Vec3 rotate_tilted(Vec3 p, Turn turn) {
  constexpr real cos = 0.9950042f;
  constexpr real sin = 0.09983342f;
  return rotate_y({p.x, cos * p.y + sin * p.z, cos * p.z - sin * p.y}, turn);
}

/// `rotate_tilted` by -0.5 radians.
constexpr Vec3 rotate_view(Vec3 p) {
  return {0.87758255f * p.x + 0.047862694f * p.y - 0.47703043f * p.z, 0.9950042f * p.y + 0.09983342f * p.z,
          0.47942555f * p.x - 0.08761207f * p.y + 0.87319833f * p.z};
}

/// An oblique projection without perspective; the origin lands in the middle of `screen`.
inline Vec project(Vec3 p, double scale, const Image& screen) {
  const Vec centre = centre_of(screen);
  return {(2.1 * p.x + 0.15 * p.z) * 0.75 * scale + centre.x, (p.y - p.z) * scale + centre.y};
}

/// 1 at a depth of -0.5, and `fading` less for each unit beyond that.
constexpr real depth_lightness(Vec3 p, double fading) {
  return static_cast<real>(1 - (0.5 + p.z) * fading);
}

} // namespace bgp
