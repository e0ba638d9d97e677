/*
 * Draws webs of lines that run from edge to edge and change in lightness but not in place. Each
 * public function picks a `Deep_lines` style; `draw_deep_lines` turns the frame into ticks, then
 * paints the ground and the groups of lines on a layer enlarged by `scale`. The generator restarts
 * from one seed on each call, so the lines hold still as long as the layer keeps its size.
 */
#include "game/bgp/legacy/deep-lines.hpp"

#include "engine/graphic/util/primitives.hpp"
#include "game/bgp/legacy/layers.hpp"
#include "game/bgp/legacy/layout-random.hpp"

namespace {

enum class Ground { pulsing, gradient, black };

/// The lines of a group share a lightness, which falls and rises again as its phase runs from 0 to 2.
struct Deep_lines {
  int scale;
  int frames_per_tick;
  Ground ground;
  int groups;
  real phase_per_group;
  real phase_per_tick;
  int pairs_per_group; ///< of one upright and one level line
  bool red;
};

// A full cycle of the ground takes 2 / 0.00171717, about 1165 ticks. The slow styles use the same
// pace for their lines, so there group 0 is as light as the ground is dark.
constexpr real ground_phase_per_tick = 0.00171717f;

// clang-format off
//                              scale  tick  ground            groups  per group    per tick               pairs  red
constexpr Deep_lines slow_grey   {4,   1,    Ground::pulsing,  5,      0.2f,        ground_phase_per_tick, 6,     false};
constexpr Deep_lines quick_grey  {4,   3,    Ground::pulsing,  5,      0.2f,        0.01f,                 6,     false};
constexpr Deep_lines fine_grey   {1,   3,    Ground::pulsing,  3,      0.33333334f, 0.01f,                 6,     false};
constexpr Deep_lines slow_red    {4,   1,    Ground::pulsing,  5,      0.2f,        ground_phase_per_tick, 6,     true};
constexpr Deep_lines fine_red    {1,   2,    Ground::gradient, 20,     0.05f,       0.0075f,               2,     true};
constexpr Deep_lines dense_red   {1,   2,    Ground::black,    20,     0.05f,       0.005f,                20,    true};
// clang-format on

void draw_ground(Image& dst, real ticks, const Deep_lines& style) {
  constexpr real gradient_end = 0.25f;
  // `Ground::black` matches neither branch and leaves the layer as it came.
  if (style.ground == Ground::pulsing) {
    const real phase = std::fmod(ticks * ground_phase_per_tick, 2.f);
    dst.fill(color_from_real(phase <= 1 ? phase : 2 - phase, style.red));
  } else if (style.ground == Ground::gradient) {
    // Lightness grows downwards from 0 and stays just below a quarter in the last row.
    for (int y = 0; y < dst.height(); ++y)
      std::ranges::fill(dst.row(y), color_from_real(real(y) * (1 / real(dst.height())) * gradient_end, style.red));
  }
}

void draw_pair(Image& dst, Xorshift_state& random, Pal8 color) {
  // Each pair takes four numbers in this order; one draw more or less would move all later lines.
  const auto top = xorshift128(random) % dst.width();
  const auto bottom = xorshift128(random) % dst.width();
  const auto left = xorshift128(random) % dst.height();
  const auto right = xorshift128(random) % dst.height();
  draw_line(dst, {top, 0}, {bottom, dst.height() - 1}, color);
  draw_line(dst, {0, left}, {dst.width() - 1, right}, color);
}

void draw_deep_lines(Image& dst, int frame, const Deep_lines& style) {
  // Whole-number division holds the picture for several frames: at 3 frames per tick, frames 150
  // to 152 all give tick 50.
  const auto ticks = static_cast<real>(frame / style.frames_per_tick);
  bgp::draw_enlarged(dst, style.scale, [&](Image& layer) {
    draw_ground(layer, ticks, style);
    Xorshift_state random = bgp::scatter_seed;
    for (int group = 0; group < style.groups; ++group) {
      // In `quick_grey`, group 3 at tick 50 has phase 0.6 + 0.5 = 1.1 and so a lightness of 0.1.
      const real phase = std::fmod(real(group) * style.phase_per_group + ticks * style.phase_per_tick, 2.f);
      for (int pair = 0; pair < style.pairs_per_group; ++pair)
        draw_pair(layer, random, color_from_real(std::abs(phase - 1), style.red));
    }
  });
}

} // namespace

void bgp_deep_lines(Image& dst, int frame) {
  draw_deep_lines(dst, frame, slow_grey);
}

void bgp_deep_lines_2(Image& dst, int frame) {
  draw_deep_lines(dst, frame, quick_grey);
}

void bgp_deep_lines_3(Image& dst, int frame) {
  draw_deep_lines(dst, frame, fine_grey);
}

void bgp_deep_lines_red(Image& dst, int frame) {
  draw_deep_lines(dst, frame, slow_red);
}

void bgp_deep_lines_red_2(Image& dst, int frame) {
  draw_deep_lines(dst, frame, fine_red);
}

void bgp_deep_lines_red_3(Image& dst, int frame) {
  draw_deep_lines(dst, frame, dense_red);
}
