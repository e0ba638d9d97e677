/*
 * Builds the fixed 256 colours, matches RGB pixels to them and reads replacement colours from
 * pictures. The table is made at compile time; find_nearest scans it, and rgb_to_pal8 puts a memo
 * in front of that scan. load_palette hands its colours to the caller and leaves the table alone,
 * so decoding gives the same indices whatever palette is on screen.
 */
#include "engine/graphic/image/palette.hpp"

#include <tsl/robin_map.h>

#include <cmath>

#include "engine/graphic/image/decoded-picture.hpp"
#include "util/error.hpp"
#include "util/file/file.hpp"

namespace {

constexpr int channel_max = 255;
// Index 111 opens the light half: 111..222 has 112 greys and the dark half 0..110 has 111.
constexpr int first_light_grey = pal8::grey_end / 2;

constexpr std::array<std::uint8_t, pal8::red_steps + 1> red_ramp{8,   16,  24,  30,  36,  40,  45,  51,  57,  64,  70,
                                                                 77,  84,  92,  99,  107, 115, 123, 131, 139, 148, 157,
                                                                 166, 175, 185, 194, 204, 214, 224, 234, 245, 255};

constexpr std::array<Rgb24, pal8::count> make_default_colors() {
  std::array<Rgb24, pal8::count> colors{};
  for (int i = 0; i <= pal8::grey_end; ++i) {
    // Adding half the divisor rounds to nearest: index 111 gives (28305 + 111) / 222 = 128.
    const auto grey = static_cast<std::uint8_t>((i * channel_max + pal8::grey_end / 2) / pal8::grey_end);
    colors[i] = {grey, grey, grey};
  }
  for (int i = 0; i <= pal8::red_steps; ++i)
    colors[pal8::red_start + i] = {red_ramp[i], 0, 0};
  colors[pal8::white] = {channel_max, channel_max, channel_max};
  return colors;
}

/// A squared distance that weighs each channel by how bright it looks.
int distance(Rgb24 a, Rgb24 b) {
  // The weights add up to 1021, so the largest distance is 1021 * 255 * 255, about 66 million, and
  // fits an int.
  constexpr int red_weight = 304, green_weight = 600, blue_weight = 117;
  const int red = a.r - b.r, green = a.g - b.g, blue = a.b - b.b;
  return red_weight * red * red + green_weight * green * green + blue_weight * blue * blue;
}

Pal8 find_nearest(Rgb24 color) {
  const auto nearest = std::min_element(pal8_default_rgb.begin(), pal8_default_rgb.end(),
                                        [color](Rgb24 a, Rgb24 b) { return distance(a, color) < distance(b, color); });
  return static_cast<Pal8>(nearest - pal8_default_rgb.begin());
}

/// Spreads packed colours over the buckets: by their low bits alone, all of one red would collide.
struct Rgb_hash {
  // The product is 64 bits wide. Its lowest bits depend only on the lowest bits of rgb, which are
  // the red channel, so the upper half is used instead.
  std::size_t operator()(std::uint32_t rgb) const { return rgb * 0x9E3779B97F4A7C15u >> 32; }
};

float linear_to_srgb(double value) {
  return static_cast<float>(value <= 0.0031308 ? value * 12.92 : 1.055 * std::pow(value, 1 / 2.4) - 0.055);
}

/// The hue in sixths of the colour circle.
float hue_sector(float r, float g, float b, float max, float delta) {
  // Comparing floats exactly works because max is a copy of one of the channels. When blue exceeds
  // green the quotient is negative, and adding 6 wraps it: (1, 0, 0.5) gives -0.5 + 6 = 5.5, or
  // 330 degrees. The caller must rule out a zero delta.
  if (r == max)
    return (g - b) / delta + (b > g ? 6.f : 0.f);
  return g == max ? 2 + (b - r) / delta : 4 + (r - g) / delta;
}

Rgb_real mean_color(std::span<const Rgb24> palette, int first, int last) {
  // Checked before the loop, which indexes the span without bounds checks.
  kvt::require(palette.size() >= pal8::count, "< 256 colors in palette file ({})", palette.size());
  Rgb_real sum;
  for (int i = first; i <= last; ++i) {
    sum.r += static_cast<float>(palette[i].r) / channel_max;
    sum.g += static_cast<float>(palette[i].g) / channel_max;
    sum.b += static_cast<float>(palette[i].b) / channel_max;
  }
  const float share = 1.f / static_cast<float>(last - first + 1);
  return {sum.r * share, sum.g * share, sum.b * share};
}

} // namespace

// Being initialised at compile time, it is ready before graphic::palette_colors copies it at
// start-up.
constinit const std::array<Rgb24, pal8::count> pal8_default_rgb = make_default_colors();

std::uint32_t pal8_to_rgb(Pal8 color) {
  return pack_rgb(pal8_default_rgb[color]);
}

Pal8 rgb_to_pal8(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  // Artwork repeats a few colours, and a search costs 256 distances.
  thread_local tsl::robin_map<std::uint32_t, Pal8, Rgb_hash> memo;
  const Rgb24 color{r, g, b};
  // The memo belongs to one thread, so no lock is needed. It keeps an entry for each distinct
  // colour until the thread ends.
  if (const auto known = memo.find(pack_rgb(color)); known != memo.end())
    return known->second;
  return memo[pack_rgb(color)] = find_nearest(color);
}

Hsl rgb_to_hsl(float r, float g, float b) {
  r = linear_to_srgb(r);
  g = linear_to_srgb(g);
  b = linear_to_srgb(b);
  const auto [min, max] = std::minmax({r, g, b});
  const float delta = max - min;
  const float sum = max + min;
  Hsl result{.lightness = 50 * sum};
  // Equal channels mean a grey: hue and saturation stay 0, and both divisions by zero are avoided.
  if (delta != 0) {
    // A nonzero delta keeps sum strictly between 0 and 2, so neither divisor is zero. Pure red has
    // delta 1 and sum 1, which gives 100 percent.
    result.saturation = delta / (sum <= 1 ? sum : 2 - sum) * 100;
    result.hue = hue_sector(r, g, b, max, delta) * 60;
  }
  return result;
}

Palette load_palette(const File& file) {
  kvt::require(!file.data.empty(), "файл палитр пуст");
  const Decoded_picture picture(file.data, Decoded_picture::rgb);
  kvt::require(picture, "_data_to_image: image data is not decoded");
  kvt::require(picture.width() >= pal8::count, "ширина картинки с палитрой должна быть >= 256 (\"{}\")",
               file.get_path());

  Palette palette(pal8::count);
  // Pixel indices are row-major and the width is at least 256, so these all lie in the first row.
  for (int i = 0; i < pal8::count; ++i)
    palette[i] = {picture[i][0], picture[i][1], picture[i][2]};
  return palette;
}

Rgb_real get_light_avr_color(std::span<const Rgb24> palette) {
  return mean_color(palette, first_light_grey, pal8::grey_end);
}

Rgb_real get_dark_avr_color(std::span<const Rgb24> palette) {
  return mean_color(palette, pal8::black, first_light_grey - 1);
}
