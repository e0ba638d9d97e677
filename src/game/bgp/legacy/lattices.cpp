/*
 * Builds a regular grid of points, turns it about the y axis by an angle taken from the frame
 * number, and projects each point onto the canvas. The cube marks its points with small dots
 * shaded by depth, the plane with stars sized by a moving texture. No state is kept between draws.
 */
#include "game/bgp/legacy/lattices.hpp"

#include "engine/graphic/util/light.hpp"
#include "game/bgp/legacy/projection.hpp"

namespace {

/// The coordinates of a lattice along one axis, from -1 on.
template <int count>
constexpr std::array<real, count> lattice_axis(double spacing) {
  // Each step adds to the rounded value before it. The axis stops short of 1: 20 points at 0.1 end
  // near 0.9.
  std::array<real, count> axis{-1};
  for (int i = 1; i < count; ++i)
    axis[i] = static_cast<real>(axis[i - 1] + spacing);
  return axis;
}

void draw_dot(Image& dst, Vec centre, Pal8 grey) {
  // The lighter of the old and new pixel stays, so the points need no sorting by depth.
  const auto brighter = table_row(table_max, grey);
  for (const real row : {centre.y - 1, centre.y, centre.y + 1})
    for (const real column : {centre.x - 1, centre.x, centre.x + 1})
      if (const int x = static_cast<int>(column), y = static_cast<int>(row); dst.contains(x, y))
        dst(x, y) = brighter[dst(x, y)];
}

/// From 0 to 1, by an XOR texture that slides along x.
real star_size(real x, real z, real slide) {
  constexpr real texels_per_unit = 127;
  // The cast keeps the low eight bits, so the texture repeats every 256 texels. At x = 0, z = -1
  // and no slide, 0 ^ 127 gives a size of 1 - 127 / 255, about 0.5.
  const auto texel = static_cast<std::uint8_t>(static_cast<int>((1 + z) * texels_per_unit) ^
                                               static_cast<int>((1 + x) * texels_per_unit + slide));
  return 1 - real(texel) / 255;
}

} // namespace

void bgp_3d_atomar_cube(Image& dst, int frame) {
  static constexpr auto axis = lattice_axis<20>(0.1);
  constexpr double scale = 80;
  constexpr double fading = 0.33333;

  dst.fill(pal8::black);
  const bgp::Turn turn(frame * bgp::turn_per_frame);
  for (const real z : axis)
    for (const real y : axis)
      for (const real x : axis) {
        const Vec3 point = bgp::rotate_y({x, y, z}, turn);
        draw_dot(dst, bgp::project(point, scale, dst), grey_from_real(bgp::depth_lightness(point, fading)));
      }
}

void bgp_3d_flat_stars(Image& dst, int frame) {
  static constexpr auto axis = lattice_axis<27>(0.075);
  constexpr double scale = 250;
  constexpr double radians_per_frame = 0.00375;
  constexpr double texels_per_frame = 0.75;

  dst.fill(pal8::black);
  const bgp::Turn turn(frame * radians_per_frame);
  // One light serves all 729 stars. Its duration of 1 matches the range of `star_size`, which sets
  // the timer afresh for each star.
  Light star{
      .duration = 1, .radius = 10, .flags = {.grow = true, .flicker = true, .cross_rays = true, .diagonal_rays = true}};
  for (const real z : axis)
    for (const real x : axis) {
      star.timer = star_size(x, z, static_cast<real>(frame * texels_per_frame));
      star.draw(dst, bgp::project(bgp::rotate_y({x, 0, z}, turn), scale, dst));
    }
}
