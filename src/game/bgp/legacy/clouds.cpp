/*
 * Fills the canvas with static or drifting noise that follows from the frame number and the canvas
 * size. The clouds move because their offset into the noise grows with the frame.
 */
#include "game/bgp/legacy/clouds.hpp"

#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/noise.hpp"
#include "engine/graphic/util/pixel-ops.hpp"
#include "game/bgp/legacy/layout-random.hpp"

namespace {

/// Larger and of more contrast than the clouds of `fill_noise`, and twice as fast for the same offset.
Image near_clouds(const Image& area, Vec offset) {
  constexpr float weight = 0.3f;
  constexpr float magnification = 2;
  const auto shorter_side = static_cast<float>(std::min(area.width(), area.height()));
  std::vector<float> sums(area.size());
  // Each octave has four times the cells of the last along the shorter side; all of them go into
  // `sums` before the one conversion to grey.
  for (const float cells : {2.f, 8.f, 32.f, 128.f, 512.f})
    noise_octave(sums, area, offset, cells / shorter_side, weight, magnification);
  Image clouds(area.width(), area.height());
  noise_to_grey(clouds, sums);
  return clouds;
}

} // namespace

void bgp_noise(Image& dst, int frame) {
  static constexpr Color_map greys = make_color_map([](Pal8 color) { return grey_from_real(pal8_lightness[color]); });
  Xorshift_state random = bgp::scatter_seed;
  // Mixing the frame into the fixed seed gives each frame its own grain.
  for (std::uint32_t& word : random)
    word ^= frame;
  for (Pal8& pixel : dst.pixels())
    pixel = greys[static_cast<Pal8>(xorshift128(random))];
}

void bgp_perlin_noise(Image& dst, int frame) {
  constexpr Vec drift{0.33333334f, 0.25f};
  constexpr float weight = 0.333f;
  fill_noise(dst, drift * real(frame), weight);
}

void bgp_3d_sky(Image& dst, int frame) {
  constexpr Vec drift{0.16666667f, -0.2f};
  constexpr float far_weight = 0.1f;
  constexpr Pal8 dusk = 70;
  const Vec offset = drift * real(frame);
  fill_noise(dst, offset, far_weight);
  // The lighter layer shows at each pixel; the dimming comes last so that it darkens both.
  blend_image(dst, near_clouds(dst, offset), blend_max);
  apply_table_sub_safe(dst, dusk);
}
