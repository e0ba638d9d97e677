/*
 * Fills the canvas with either one random colour or a vertical gradient. The gradients are drawn
 * in grey, then dithered, and reddened as the last step.
 */
#include "game/bgp/legacy/washes.hpp"

#include <cmath>

#include "core/timing.hpp"
#include "engine/graphic/util/dither.hpp"
#include "game/bgp/legacy/layers.hpp"
#include "util/random.hpp"

namespace {

/// From black at the top to a grey that pulses with `ticks`.
void draw_gradient(Image& dst, int ticks) {
  // A full pulse takes 2π / 0.009, about 698 ticks. bgp_red_gradient_2 passes half the frame
  // number, so its pulse lasts about 1396 frames.
  constexpr real radians_per_tick = 0.009f;
  const Pal8 grey = grey_from_real((std::sin(radians_per_tick * real(ticks)) + 1) * 0.5f);
  const real alpha_per_row = 255 / real(dst.height());
  for (int y = 0; y < dst.height(); ++y)
    std::ranges::fill(dst.row(y), blend_alpha(grey, pal8::black, static_cast<int>(alpha_per_row * real(y))));
}

} // namespace

void bgp_epilepsy(Image& dst, int) {
  const bool red = rand_uint(0, 3) == 0;
  dst.fill(color_from_real(rand_real_fast(), red));
}

void bgp_red_gradient(Image& dst, int frame) {
  draw_gradient(dst, frame);
  dither_two_tone(dst, stark_two_tone, 1);
  bgp::redden(dst);
}

void bgp_red_gradient_2(Image& dst, int frame) {
  draw_gradient(dst, frame / 2);
  dither_ordered(dst, static_cast<int>(graphic::frame_count));
  bgp::redden(dst);
}
