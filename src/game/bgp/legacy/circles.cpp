/*
 * Paints patterns of circles, rings and discs. The scattered ones restart their generator from a
 * fixed seed on each call, so places and radii repeat and the frame number changes just the
 * lightness or the stripes laid on top. The chained ones take points from `bounding_points` and
 * derive each radius from two neighbours. Nothing is kept between calls except the canvas itself,
 * which `bgp_circles_2` does not clear.
 */
#include "game/bgp/legacy/circles.hpp"

#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "game/bgp/legacy/bounding-points.hpp"
#include "game/bgp/legacy/geometry.hpp"
#include "game/bgp/legacy/layers.hpp"
#include "game/bgp/legacy/layout-random.hpp"

namespace {

void draw_concentric(Image& dst, blend_pf bf) {
  constexpr int ring_count = 84;
  constexpr int spacing = 4;
  for (int ring = 1; ring <= ring_count; ++ring)
    draw_circle(dst, bgp::centre_of(dst), ring * spacing, pal8::white, bf);
}

Vec random_point(Xorshift_state& random, const Image& area) {
  // The row is drawn before the column; swapping them would scatter the patterns differently. Both
  // sides must be at least 1, as they are divisors.
  const auto y = xorshift128(random) % area.height();
  const auto x = xorshift128(random) % area.width();
  return {x, y};
}

/// The circles of a group share a lightness, which falls and rises again as its phase runs from 0 to 2.
struct Deep_circles {
  int groups;
  int circles_per_group;
  real phase_per_group;
  real phase_per_frame;
  bool red;
};

void draw_deep_circles(Image& dst, int frame, const Deep_circles& style) {
  dst.fill(pal8::black);
  Xorshift_state random = bgp::scatter_seed;
  for (int group = 0; group < style.groups; ++group) {
    const real phase = std::fmod(style.phase_per_group * real(group) + style.phase_per_frame * real(frame), 2.f);
    // Phase 0 gives full lightness, 1 none. In `bgp_deep_circles`, group 2 at frame 200 has phase
    // 0.4 + 0.5 = 0.9 and so a lightness of 0.1.
    const Pal8 color = color_from_real(std::abs(1 - phase), style.red);
    for (int i = 0; i < style.circles_per_group; ++i) {
      const Vec centre = random_point(random, dst);
      draw_circle(dst, centre, static_cast<int>(xorshift128(random) % dst.height()), color);
    }
  }
}

/// Inverts upright stripes in rows [top, bottom); `shift` moves them to the left.
void invert_stripes(Image& dst, int top, int bottom, int shift) {
  constexpr int period = 160;
  Image stripes(dst.width(), 1);
  // Remainders 0 to 80 give black, which changes nothing under `blend_diff`; 81 to 159 give red.
  // Without `abs`, a negative sum would have a remainder of 0 or less and turn black.
  for (int x = 0; x < dst.width(); ++x)
    stripes[x] = std::abs(x + shift) % period <= period / 2 ? pal8::black : pal8::red_end;
  for (int y = top; y < bottom; ++y)
    insert(dst, stripes, {0, y}, blend_diff);
}

/// Rings that brighten inwards.
void draw_nested_rings(Image& dst, Vec centre, real outer_radius) {
  constexpr real spacing = 5;
  // An outer radius of 20 gives rings of 20, 15, 10 and 5 with lightness 0, 0.25, 0.5 and 0.75. A
  // radius of 0 skips the loop, and with it a division by zero.
  for (real radius = outer_radius; radius > 0; radius -= spacing)
    draw_circle(dst, centre, static_cast<int>(radius), red_from_real(1 - radius / outer_radius), blend_max);
}

} // namespace

void bgp_circles(Image& dst, int) {
  dst.fill(pal8::black);
  draw_concentric(dst, blend_past);
}

void bgp_circles_2(Image& dst, int) {
  draw_concentric(dst, blend_or_safe);
}

void bgp_deep_circles(Image& dst, int frame) {
  draw_deep_circles(
      dst, frame,
      {.groups = 5, .circles_per_group = 4, .phase_per_group = 0.2f, .phase_per_frame = 0.0025f, .red = false});
}

void bgp_deep_circles_red(Image& dst, int frame) {
  draw_deep_circles(
      dst, frame,
      {.groups = 20, .circles_per_group = 20, .phase_per_group = 0.05f, .phase_per_frame = 0.005f, .red = true});
}

void bgp_striped_spheres(Image& dst, int frame) {
  constexpr int disc_count = 18;
  constexpr unsigned radius_limit = 100;
  constexpr int head_start = 600;

  dst.fill(pal8::black);
  Xorshift_state random = bgp::grid_seed;
  for (int i = 0; i < disc_count; ++i) {
    const Vec centre = random_point(random, dst);
    // 0 to 999 tenths, cut below to a radius of 0 to 99.
    const unsigned tenths = xorshift128(random) % (radius_limit * 10);
    draw_circle_filled(dst, centre, static_cast<int>(tenths / 10), pal8::red_end);
  }
  // Starts at 300 and grows by a pixel every two frames. The upper half gets it negated, so its
  // stripes slide right while the lower ones slide left.
  const int shift = (frame + head_start) / 2;
  invert_stripes(dst, 0, dst.height() / 2, -shift);
  invert_stripes(dst, dst.height() / 2, dst.height(), shift);
}

void bgp_bounding_circles(Image& dst, int frame) {
  constexpr int point_count = 9;
  constexpr real speed = 0.1414f;
  const auto points = bgp::bounding_points(point_count, speed, frame, dst);
  dst.fill(pal8::black);
  // Each circle needs a point before it, so nine points give eight circles.
  for (int i = 1; i < point_count; ++i)
    draw_circle(dst, points[i], static_cast<int>(length(points[i] - points[i - 1])), pal8::white);
}

void bgp_bounding_repeated_circles(Image& dst, int frame) {
  constexpr int point_count = 8;
  constexpr real speed = 0.066666f;
  const auto points = bgp::bounding_points(point_count, speed, frame, dst);
  dst.fill(pal8::black);
  for (int i = 1; i < point_count; ++i)
    draw_nested_rings(dst, points[i], length(points[i] - points[i - 1]));
}

void bgp_red_circle_black(Image& dst, int) {
  dst.fill(pal8::black);
  bgp::draw_big_disc(dst, pal8::red_end);
}

void bgp_red_circle_white(Image& dst, int) {
  dst.fill(pal8::white);
  bgp::draw_big_disc(dst, pal8::red_end);
}
