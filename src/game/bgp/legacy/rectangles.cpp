#include "game/bgp/legacy/rectangles.hpp"

#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "util/random.hpp"

namespace {

/// One block of bars: a digit stands for one of the block's ten colours, a dot for black.
constexpr Str_view block_layout = "...0000.1111.2222.3333.4444..55.66.77.88.99";
constexpr int colors_per_block = 10;
constexpr std::size_t blocks_per_band = 12;

/// The long bars' colours are moved down the palette by `shift`, the short bars' up.
void draw_random_block(std::span<Pal8> pixels, int shift) {
  std::array<Pal8, colors_per_block> colors;
  for (int i = 0; i < colors_per_block; ++i) {
    const bool red = rand_fast(1) == 1;
    const Pal8 base = color_from_real(rand_real_fast(), red);
    colors[i] = static_cast<Pal8>(i < colors_per_block / 2 ? base - shift : base + shift);
  }
  std::transform(block_layout.begin(), block_layout.end(), pixels.begin(),
                 [&](char mark) { return mark == '.' ? pal8::black : colors[mark - '0']; });
}

} // namespace

void bgp_repeated_rectangles(Image& dst, int frame) {
  constexpr real spacing = 15;
  constexpr int thick_edge = 5;
  constexpr real radians_per_frame = 0.0075f;
  constexpr real swing = 150;

  const real swell = std::fmod(std::cos(real(frame) * radians_per_frame) * swing, spacing);
  Rect rect(-swell, -swell, real(dst.width()) + 2 * swell, real(dst.height()) + 2 * swell);
  dst.fill(pal8::black);
  while (rect.w > 0 && rect.h > 0) {
    rect = {std::floor(rect.x + spacing), std::floor(rect.y + spacing), std::ceil(rect.w - 2 * spacing),
            std::ceil(rect.h - 2 * spacing)};
    // Growing up and to the left only thickens those two edges.
    for (int i = 0; i < thick_edge; ++i)
      draw_rect(dst, {rect.x - real(i), rect.y - real(i), rect.w + real(i), rect.h + real(i)}, pal8::white);
  }
}

void bgp_pinterest_1(Image& dst, int frame) {
  constexpr int band_height = 3;
  constexpr int frames_per_shift = 3;

  Image bars(static_cast<int>(blocks_per_band * block_layout.size()), 1);
  for (int top = 0; top < dst.height(); top += band_height) {
    for (std::size_t block = 0; block < blocks_per_band; ++block)
      draw_random_block(bars.pixels().subspan(block * block_layout.size()), frame / frames_per_shift);
    std::fill_n(&dst(0, top), dst.width(), pal8::black);
    for (int y = top + 1; y < top + band_height; ++y)
      insert(dst, bars, {0, y});
  }
}
