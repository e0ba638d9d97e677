/*
 * Turns lists of points into smooth curves or straight chains. The lists come from
 * `bounding_points`, which is given the frame and the canvas, or, for `bgp_trajectory`, from
 * `masked_points`. Nothing is kept between calls.
 */
#include "game/bgp/legacy/curves.hpp"

#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "game/bgp/legacy/bounding-points.hpp"
#include "game/bgp/legacy/layers.hpp"
#include "game/bgp/legacy/layout-random.hpp"
#include "util/str-util.hpp"

namespace {

constexpr real spline_speed = 0.04f;

/// One smooth curve that passes near the points.
void draw_curve(Image& dst, const std::vector<Vec>& points, Pal8 color) {
  // Each piece takes four successive points and shares three with the next, so 75 points give 72
  // pieces and fewer than four give none.
  for (std::size_t i = 3; i < points.size(); ++i)
    draw_spline(dst, points[i - 3], points[i - 2], points[i - 1], points[i], color);
}

/// Each coordinate is the frame number seen through a bit mask of its own.
std::vector<Vec> masked_points(std::uint32_t frame, const Image& area) {
  constexpr int point_count = 20;
  // The fixed seed gives the same masks on each call. With a mask of 6, frame 5 yields 4, frames 6
  // and 7 yield 6, and frame 8 yields 0.
  Xorshift_state random = bgp::xorshift_seed(8237, 47666, 43775, 9317);
  std::vector<Vec> points(point_count);
  for (Vec& point : points) {
    const auto y = (frame & xorshift128(random)) % area.height();
    const auto x = (frame & xorshift128(random)) % area.width();
    point = {x, y};
  }
  return points;
}

} // namespace

void bgp_spline(Image& dst, int frame) {
  constexpr int point_count = 75;
  dst.fill(pal8::black);
  draw_curve(dst, bgp::bounding_points(point_count, spline_speed, frame, dst), pal8::white);
}

void bgp_spline_zoom(Image& dst, int frame) {
  constexpr int point_count = 25;
  bgp::draw_enlarged(dst, 4, [frame](Image& layer) {
    // The points are made for the layer, not for `dst`, so that they match its size before it is
    // enlarged.
    draw_curve(layer, bgp::bounding_points(point_count, spline_speed, frame, layer), pal8::red_end);
  });
}

void bgp_bounding_lines(Image& dst, int frame) {
  constexpr int point_count = 35;
  constexpr real speed = 0.25f;
  const auto points = bgp::bounding_points(point_count, speed, frame, dst);
  dst.fill(pal8::black);
  for (int i = 1; i < point_count; ++i)
    draw_line(dst, points[i - 1], points[i], pal8::white);
}

void bgp_trajectory(Image& dst, int frame) {
  const auto points = masked_points(frame, dst);
  dst.fill(pal8::red_end);
  draw_curve(dst, points, pal8::white);
  for (const Vec point : points)
    graphic::font->draw(dst, Veci(point), U"{" + n2u32(point.x, 0) + U", " + n2u32(point.y, 0) + U"}");
}
