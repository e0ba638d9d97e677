#include "game/bgp/legacy/bands.hpp"

#include "engine/graphic/util/dither.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/pixel-ops.hpp"
#include "engine/graphic/util/simd.hpp"

namespace {

constexpr real radians_per_tick = 0.0005f;

/// How far the bands have moved. They swing to and fro over a very long way.
real band_shift(real radians) {
  constexpr real amplitude = 100'000;
  return std::cos(radians) * amplitude;
}

real racing_shift(int frame) {
  constexpr real restart_radians = 1000;
  return band_shift(std::fmod(real(frame) * radians_per_tick, restart_radians));
}

/// fmod(position, 40) > 20, in a form that can be vectorised. The remainder keeps the sign of `position`, so there are
/// no bands below zero: while the shift is far below zero, which is half of the time, they leave the picture.
bool in_band(real position) {
  constexpr int period = 40;
  constexpr real half = period / 2;
  return position - real(static_cast<int>(position) / period * period) > half;
}

/// One row that brightens from left to right.
Image ramp_row(int width, bool red) {
  const auto step = static_cast<real>(1.0 / width);
  Image ramp(width, 1);
  for (int x = 0; x < width; ++x)
    ramp[x] = color_from_real(real(x) * step, red);
  return ramp;
}

/// Copies `ramp` where `first + x * stride + shift` lies in a band; the rest of the row turns black.
KVT_ALSO_FOR_AVX2 void paint_bands(std::span<Pal8> row, const Pal8* ramp, int first, int stride, real shift) {
  const int width = static_cast<int>(row.size());
  for (int x = 0; x < width; ++x) {
    const Pal8 lit = ramp[x];
    row[x] = in_band(real(first + x * stride) + shift) ? lit : pal8::black;
  }
}

/// Paints tan((s - x) k) cos((s + x) k), where s grows by one with each row. Either factor is constant along a
/// diagonal, so a row needs only one new value of each.
void paint_weave(Image& dst, real scroll, real k) {
  constexpr real gain = 51;
  constexpr int wrap = 255;
  const int width = dst.width();
  std::vector<real> all_tangents(width + dst.height()), all_cosines(width + dst.height());
  for (int y = 0; y < dst.height(); ++y) {
    real* const tangents = &all_tangents[dst.height() - y];
    real* const cosines = &all_cosines[y];
    const real s = real(y) + scroll;
    // Where s passes a power of two it loses a bit, and the values of the row above no longer fit.
    const bool continues = y > 0 && double{s} == double{real(y - 1) + scroll} + 1;
    for (int x = 0; x < (continues ? 1 : width); ++x)
      tangents[x] = std::tan((s - real(x)) * k);
    for (int x = continues ? width - 1 : 0; x < width; ++x)
      cosines[x] = std::cos((s + real(x)) * k);

    // Negative values wrap into the top of the palette, which gives the weave its red seams.
    const auto row = dst.row(y);
    for (int x = 0; x < width; ++x)
      row[x] = static_cast<Pal8>(static_cast<std::int64_t>(tangents[x] * cosines[x] * gain) % wrap);
  }
}

} // namespace

void bgp_fast_lines(Image& dst, int frame) {
  const real shift = racing_shift(frame);
  const Image ramp = ramp_row(dst.width(), false);
  for (int y = 0; y < dst.height(); ++y) {
    if (in_band(real(y) + shift))
      insert(dst, ramp, {0, y}, blend_avr);
    else
      apply_color_map(dst.row(y), table_row(table_avr, pal8::black));
  }
}

void bgp_fast_lines_red(Image& dst, int frame) {
  const real shift = racing_shift(frame);
  const Image ramp = ramp_row(dst.width(), true);
  for (int y = 0; y < dst.height(); ++y)
    paint_bands(dst.row(y), ramp.data(), y, 1, shift);
}

void bgp_dither_wave(Image& dst, int frame) {
  constexpr real rows_per_frame = 1.0666667f;
  constexpr real mean_tightness = 0.07f;
  const real scroll = real(frame) * rows_per_frame;
  paint_weave(dst, scroll, (1 - std::cos(scroll * radians_per_tick)) * mean_tightness);
  dither_two_tone(dst, stark_two_tone, 1);
}

void bgp_dither_wave_2(Image& dst, int frame) {
  constexpr int ticks_per_round = 2000;
  const real shift = band_shift(real(frame / 2 % ticks_per_round) * radians_per_tick);
  const Image ramp = ramp_row(dst.width(), false);
  for (int y = 0; y < dst.height(); ++y)
    paint_bands(dst.row(y), ramp.data(), 0, y, shift);
  dither_two_tone(dst, stark_two_tone, 1);
}
