/*
 * Recolours pictures through look-up maps with one entry per colour. Each operation picks a ready
 * table row or builds a map, and `apply_color_map` then replaces the pixels in place, so even a
 * costly formula is evaluated per colour and not per pixel. `to_grey` works on a copy; the others
 * change the image they are given.
 */
#include "engine/graphic/util/pixel-ops.hpp"

#ifdef __x86_64__
#include <immintrin.h>
#endif

#include "engine/graphic/image/color-tables.hpp"

namespace {

#ifdef __x86_64__
/// With AVX-512 VBMI the whole map fits into four registers, and 64 pixels take two look-ups.
/// Returns the pixels that are left over.
[[gnu::target("avx512vbmi,avx512bw")]] std::span<Pal8> map_in_registers(std::span<Pal8> pixels, const Pal8* map) {
  constexpr std::size_t lanes = sizeof(__m512i);
  const __m512i quarters[] = {_mm512_loadu_si512(map), _mm512_loadu_si512(map + lanes),
                              _mm512_loadu_si512(map + 2 * lanes), _mm512_loadu_si512(map + 3 * lanes)};
  for (; pixels.size() >= lanes; pixels = pixels.subspan(lanes)) {
    const __m512i indices = _mm512_loadu_si512(pixels.data());
    // Each look-up uses the low seven bits of an index to pick from 128 entries, and the top bit
    // then chooses the half. Colour 200 is 128 + 72, so the upper look-up takes entry 72 of its
    // half, which is map[200].
    const __m512i lower_half = _mm512_permutex2var_epi8(quarters[0], indices, quarters[1]);
    const __m512i upper_half = _mm512_permutex2var_epi8(quarters[2], indices, quarters[3]);
    _mm512_storeu_si512(pixels.data(), _mm512_mask_blend_epi8(_mm512_movepi8_mask(indices), lower_half, upper_half));
  }
  return pixels;
}
#endif

Pal8 with_contrast(Pal8 color, float factor) {
  // Lightness 0.6 with factor 2 becomes 0.7. The red flag is passed on so that a red stays a red.
  const float from_middle = (pal8_lightness[color] - 0.5f) * factor;
  // Just below the limit the sum rounds up to 1, which is the lightest grey and not yet white.
  const Pal8 result = color_from_real(from_middle + 0.5f, is_red(color));
  return result == pal8::white && from_middle < 0.5f ? pal8::grey_end : result;
}

} // namespace

void apply_color_map(std::span<Pal8> pixels, std::span<const Pal8, pal8::count> map) {
#ifdef __x86_64__
  // Asked at run time, because the function uses instructions that not every x86-64 processor has.
  // The loop below handles the remaining pixels, or all of them without that support.
  if (__builtin_cpu_supports("avx512vbmi"))
    pixels = map_in_registers(pixels, map.data());
#endif
  for (Pal8& pixel : pixels)
    pixel = map[pixel];
}

void apply_color_map(Image& image, std::span<const Pal8, pal8::count> map) {
  apply_color_map(image.pixels(), map);
}

void apply_table_sub_safe(Image& image, Pal8 amount) {
  apply_color_map(image, table_row(table_sub_safe, amount));
}

void apply_table_inv_safe(Image& image) {
  apply_color_map(image, table_row(table_inv_safe, 0));
}

Image to_grey(const Image& src) {
  static constexpr Color_map greys = make_color_map([](Pal8 color) { return to_grey(color); });
  Image result = src;
  apply_color_map(result, greys);
  return result;
}

void contrast(Image& image, float factor) {
  apply_color_map(image, make_color_map([factor](Pal8 color) { return with_contrast(color, factor); }));
}
