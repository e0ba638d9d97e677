#pragma once
/// What the indices look like: the built-in colours, palette files and conversions from and to RGB.
#include <span>
#include <vector>

#include "engine/graphic/image/color.hpp"

struct File;

/// Three packed bytes, so that a list of them can be uploaded or saved as it is.
struct Rgb24 {
  std::uint8_t r{}, g{}, b{};
  bool operator==(const Rgb24&) const = default;
};

/// Channels in [0, 1].
struct Rgb_real {
  float r{}, g{}, b{};
};

struct Hsl {
  float hue{};        ///< degrees in [0, 360)
  float saturation{}; ///< percent
  float lightness{};  ///< percent
};

/// Colours in index order.
using Palette = std::vector<Rgb24>;

/// The built-in colours: shown when no palette file is in use, and the set that pictures are
/// matched against when they are decoded.
extern const std::array<Rgb24, pal8::count> pal8_default_rgb;

/// R | G << 8 | B << 16.
constexpr std::uint32_t pack_rgb(Rgb24 color) {
  return color.r | color.g << 8 | color.b << 16;
}

/// The built-in colour of an index, packed as by `pack_rgb`.
std::uint32_t pal8_to_rgb(Pal8 color);

/// The index of the nearest built-in colour; the lowest one on a tie, so pure white gives 222.
Pal8 rgb_to_pal8(std::uint8_t r, std::uint8_t g, std::uint8_t b);

/// Takes linear channels in [0, 1] and applies the sRGB curve first.
Hsl rgb_to_hsl(float r, float g, float b);

/// The first 256 pixels of the first row of a picture.
/// @throws kvt::Error if the file is empty, not a picture or too narrow
Palette load_palette(const File& file);

/// The mean colour of the upper half of the grey ramp. @throws kvt::Error below 256 colours
Rgb_real get_light_avr_color(std::span<const Rgb24> palette);
/// The mean colour of the lower half of the grey ramp. @throws kvt::Error below 256 colours
Rgb_real get_dark_avr_color(std::span<const Rgb24> palette);
