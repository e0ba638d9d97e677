#include "game/bgp/legacy/feedback.hpp"

#include "engine/graphic/util/copy.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/pixel-ops.hpp"
#include "engine/graphic/util/resize.hpp"
#include "game/util/backdrop.hpp"
#include "util/random.hpp"
#include "util/veci.hpp"

namespace {

/// Lays the canvas over itself. What the shifted copy does not cover stays, so the edges smear.
void lay_shifted(Image& dst, Vec shift, blend_pf bf = blend_past) {
  if (shift != Vec{})
    insert(dst, Image(dst), shift, bf);
}

/// From -`reach` to `reach` along each axis.
Veci random_step(int reach) {
  const auto next = [reach] { return static_cast<int>(rand_fast2_step() % (2 * reach + 1)) - reach; };
  const int x = next();
  return {x, next()};
}

/// The direction of the smear, in radians.
double heading(int frame) {
  return real(frame) * 0.01;
}

} // namespace

void bgp_copy_1(Image& dst, int) {
  lay_shifted(dst, random_step(1), blend_diff);
}

void bgp_copy_2(Image& dst, int) {
  lay_shifted(dst, random_step(1), blend_xor);
}

void bgp_copy_3(Image& dst, int frame) {
  constexpr int pace = 3;
  const Veci shake = random_step(pace);
  lay_shifted(dst, {shake.x + pace * std::cos(heading(frame)), shake.y + pace * std::sin(heading(frame))});
}

void bgp_copy_4(Image& dst, int frame) {
  constexpr real max_pace = 4;
  const real pace = rand_real_fast(max_pace);
  lay_shifted(dst, {pace * std::cos(heading(frame)), pace * std::sin(heading(frame))});
}

void bgp_zoom_dst(Image& dst, int) {
  constexpr Pal8 dimming = 48;
  constexpr int blur_margin = 3; // covers the reach of both blurs once it is doubled

  // Three quarters of the doubled picture fall outside, so only the middle is enlarged and blurred.
  const Veci kept((dst.width() + 1) / 2, (dst.height() + 1) / 2);
  const Veci from(std::max(kept.x / 2 - blur_margin, 0), std::max(kept.y / 2 - blur_margin, 0));
  Image middle = crop(dst, from.x, from.y, dst.width() - from.x, dst.height() - from.y);
  zoom_x2(middle);
  blur_backdrop(middle);
  apply_table_sub_safe(middle, dimming);
  insert(dst, middle, from + from - kept);
}
