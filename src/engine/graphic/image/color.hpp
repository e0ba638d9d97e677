#pragma once
/// The index scheme of every picture: 0..222 is a grey ramp, 223..254 a red ramp and 255 white.
/// Drawing code only chooses indices; the palette decides what they look like on screen.
#include <algorithm>
#include <array>
#include <cstdint>

using Pal8 = std::uint8_t;

namespace pal8 {
inline constexpr int count = 256;
inline constexpr Pal8 black = 0;
inline constexpr Pal8 grey_end = 222;  ///< the lightest grey; a white pixel of a file decodes to it
inline constexpr Pal8 red_start = 223; ///< the darkest red, the second "black"
inline constexpr Pal8 red_end = 254;   ///< the lightest red
inline constexpr Pal8 white = 255;
inline constexpr int red_steps = red_end - red_start;
} // namespace pal8

/// White counts as grey.
constexpr bool is_red(Pal8 color) {
  return color >= pal8::red_start && color <= pal8::red_end;
}

/// True for the dark ends of both ramps.
constexpr bool is_black(Pal8 color) {
  return color == pal8::black || color == pal8::red_start;
}

/// What every index turns into, for passes of the form "p becomes f(p)".
using Color_map = std::array<Pal8, pal8::count>;

/// Tabulates `f(Pal8) -> Pal8`.
template <class F>
constexpr Color_map make_color_map(F f) {
  Color_map map{};
  for (int i = 0; i < pal8::count; ++i)
    map[i] = static_cast<Pal8>(f(static_cast<Pal8>(i)));
  return map;
}

/// The lightness in [0, 1] of every index within its own ramp.
inline constexpr std::array<float, pal8::count> pal8_lightness = [] {
  std::array<float, pal8::count> table{};
  for (int i = 0; i <= pal8::grey_end; ++i)
    table[i] = static_cast<float>(i) / pal8::grey_end;
  for (int i = 0; i <= pal8::red_steps; ++i)
    table[pal8::red_start + i] = static_cast<float>(i) / pal8::red_steps;
  table[pal8::white] = 1;
  return table;
}();

/// The grey of a lightness, truncated: white from 1 up, black from 0 down and for NaN.
constexpr Pal8 grey_from_real(float lightness) {
  if (lightness >= 1)
    return pal8::white;
  return lightness > 0 ? static_cast<Pal8>(lightness * pal8::grey_end) : pal8::black;
}

/// The red of a lightness. The scale is deliberately steep (254, not the ramp's 31 steps), so
/// everything above an eighth is the lightest red.
constexpr Pal8 red_from_real(float lightness) {
  if (lightness >= 1)
    return pal8::red_end;
  const int step = lightness > 0 ? static_cast<int>(lightness * pal8::red_end) : 0;
  return static_cast<Pal8>(pal8::red_start + std::min(step, pal8::red_steps));
}

/// `red_from_real` when `red` is set, else `grey_from_real`.
constexpr Pal8 color_from_real(float lightness, bool red) {
  return red ? red_from_real(lightness) : grey_from_real(lightness);
}

/// A grey stays, white becomes the lightest grey and a red the grey that looks as bright.
constexpr Pal8 to_grey(Pal8 color) {
  constexpr float red_luma = 0.2989f;
  return is_red(color) ? grey_from_real(pal8_lightness[color] * red_luma) : std::min(color, pal8::grey_end);
}
