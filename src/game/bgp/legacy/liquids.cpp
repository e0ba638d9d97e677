#include "game/bgp/legacy/liquids.hpp"

#include <cmath>

#include "engine/graphic/util/dither.hpp"
#include "engine/graphic/util/simd.hpp"
#include "game/bgp/legacy/layers.hpp"

namespace {

/// A flow is a sum of waves that run down the picture and along both of its diagonals.
/// All three take the distance along their way, in pixels.
struct Main_flow {
  static real level_wave(real d) { return 1 - (std::sin(0.008333334f * d) + std::cos(0.01f * d)); }
  static real rising_wave(real d) { return std::cos(d * 0.0125f); }
  static real falling_wave(real d) { return std::sin(d * 0.007142857f); }
  static real mix(real level, real rising, real falling) { return (level + (rising + falling) * 0.5f) * 0.5f; }
  static constexpr int speed = 2;
  static constexpr int falling_speed = -2;
};

struct Negating_flow {
  static real level_wave(real d) { return std::cos(0.006666667f * d) + std::sin(0.008333334f * d); }
  static real rising_wave(real d) { return 0.5f * std::sin(d * 0.01f); }
  static real falling_wave(real d) { return std::cos(d * 0.02f) * 0.33333334f; }
  static real mix(real level, real rising, real falling) { return (level + rising - falling) * 3; }
  static constexpr int speed = 3;
  static constexpr int falling_speed = 3;
};

/// Squeezes any value into the grey ramp, as `grey_from_real` would but without its branches.
Pal8 soft_grey(real value) {
  return static_cast<Pal8>(std::max(static_cast<int>(value / (std::abs(value) + 1) * pal8::grey_end), 0));
}

template <class Flow>
KVT_ALSO_FOR_AVX2 void paint_row(std::span<Pal8> row, real level, const real* rising, const real* falling) {
  for (std::size_t x = 0; x < row.size(); ++x)
    row[x] = soft_grey(Flow::mix(level, rising[x], falling[x]));
}

template <class Flow>
void paint_flow(Image& dst, std::int64_t frame) {
  const int last_row = dst.height() - 1;
  // One entry for each diagonal: x + y, and x - y counted from the bottom left corner.
  std::vector<real> rising(dst.width() + last_row), falling(dst.width() + last_row);
  for (int i = 0; i < std::ssize(rising); ++i) {
    rising[i] = Flow::rising_wave(real(i + Flow::speed * frame));
    falling[i] = Flow::falling_wave(real(i - last_row + Flow::falling_speed * frame));
  }
  for (int y = 0; y <= last_row; ++y)
    paint_row<Flow>(dst.row(y), Flow::level_wave(real(y + Flow::speed * frame)), &rising[y], &falling[last_row - y]);
}

} // namespace

void bgp_liquid(Image& dst, int frame) {
  paint_flow<Main_flow>(dst, frame);
  dither_ordered(dst);
  bgp::redden(dst);
}

void bgp_liquid_gray(Image& dst, int frame) {
  Image negation(dst.width(), dst.height());
  paint_flow<Main_flow>(dst, frame);
  paint_flow<Negating_flow>(negation, frame);
  std::ranges::transform(dst.pixels(), negation.pixels(), dst.data(),
                         [](Pal8 grey, Pal8 alpha) { return blend_alpha(table_inv_safe[grey], grey, alpha); });
}
