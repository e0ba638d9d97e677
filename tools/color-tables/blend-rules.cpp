#include "blend-rules.hpp"

#include <cstdlib>
#include <functional>
#include <utility>

namespace {

// Light is counted in units that make the steps of both ramps whole, so the tables are exact.
constexpr int full_light = pal8::grey_end * pal8::red_steps;
constexpr int byte_max = 255;

constexpr int light_per_step(bool red) {
  return red ? full_light / pal8::red_steps : full_light / pal8::grey_end;
}

constexpr int light(Pal8 color) {
  if (is_red(color))
    return (color - pal8::red_start) * light_per_step(true);
  return std::min(color, pal8::grey_end) * light_per_step(false);
}

/// The lightest colour of a ramp that has no more than this light.
Pal8 color_below(int amount, bool red) {
  amount = std::clamp(amount, 0, full_light);
  return static_cast<Pal8>(red ? pal8::red_start + amount / light_per_step(true) : amount / light_per_step(false));
}

Pal8 color_nearest(int amount, bool red) {
  return color_below(amount + light_per_step(red) / 2, red);
}

Pal8 color_above(int amount, bool red) {
  return color_below(amount + light_per_step(red) - 1, red);
}

/// White and the lightest grey are equally light; the result is white only if a pixel was.
Pal8 keep_white(Pal8 result, Pal8 in, Pal8 bg) {
  return result == pal8::grey_end && (in == pal8::white || bg == pal8::white) ? pal8::white : result;
}

/// The colour of this light, red when either pixel is.
Pal8 tinted(int amount, Pal8 in, Pal8 bg) {
  return keep_white(color_nearest(amount, is_red(in) || is_red(bg)), in, bg);
}

/// Works on the bits of the two lightnesses, scaled to a byte.
template <class Operation>
Pal8 bitwise(Pal8 in, Pal8 bg, Operation operation) {
  const auto to_byte = [](Pal8 color) { return (light(color) * byte_max + full_light / 2) / full_light; };
  return tinted(operation(to_byte(in), to_byte(bg)) * full_light / byte_max, in, bg);
}

int multiply(int a, int b) {
  return a * b / full_light;
}

bool is_darker(Pal8 a, Pal8 b) {
  return std::pair(light(a), a) < std::pair(light(b), b);
}

} // namespace

namespace rule {

Pal8 inv_safe(Pal8 color) {
  return diff(pal8::white, color);
}

Pal8 inc_safe(Pal8 color) {
  return add_safe(1, color);
}

Pal8 dec_safe(Pal8 color) {
  return sub_safe(1, color);
}

Pal8 add_safe(Pal8 in, Pal8 bg) {
  if (is_black(in))
    return bg;
  // A red glow tints the greys that it outshines.
  const bool red = is_red(bg) || is_red(max(in, bg));
  const int sum = light(in) + light(bg);
  return sum > full_light && !red ? pal8::white : keep_white(color_above(sum, red), in, bg);
}

Pal8 sub_safe(Pal8 in, Pal8 bg) {
  return is_black(in) ? bg : color_below(light(bg) - light(in), is_red(bg));
}

Pal8 and_safe(Pal8 in, Pal8 bg) {
  return bitwise(in, bg, std::bit_and{});
}

Pal8 or_safe(Pal8 in, Pal8 bg) {
  return bitwise(in, bg, std::bit_or{});
}

Pal8 xor_safe(Pal8 in, Pal8 bg) {
  return bitwise(in, bg, std::bit_xor{});
}

Pal8 mul_safe(Pal8 in, Pal8 bg) {
  return tinted(multiply(light(in), light(bg)), in, bg);
}

Pal8 diff(Pal8 in, Pal8 bg) {
  return tinted(std::abs(light(in) - light(bg)), in, bg);
}

Pal8 overlay(Pal8 in, Pal8 bg) {
  if (light(bg) < full_light / 2)
    return tinted(2 * multiply(light(in), light(bg)), in, bg);
  return tinted(full_light - 2 * multiply(full_light - light(in), full_light - light(bg)), in, bg);
}

Pal8 softlight(Pal8 in, Pal8 bg) {
  const int base = light(bg);
  return tinted(multiply(base, base) + 2 * multiply(light(in), multiply(base, full_light - base)), in, bg);
}

Pal8 max(Pal8 in, Pal8 bg) {
  return std::max(in, bg, is_darker);
}

Pal8 min(Pal8 in, Pal8 bg) {
  return std::min(in, bg, is_darker);
}

Pal8 avr(Pal8 in, Pal8 bg) {
  // Rounded down, so that a trail averaged with black vanishes.
  return keep_white(color_below((light(in) + light(bg)) / 2, is_red(max(in, bg))), in, bg);
}

Pal8 avr_max(Pal8 in, Pal8 bg) {
  return max(avr(in, bg), bg);
}

Pal8 readable(Pal8 in, Pal8 bg) {
  constexpr int opacity = 186;
  const Pal8 mixed = alpha(in, bg, opacity);
  return is_red(in) ? color_nearest(light(mixed), true) : mixed;
}

Pal8 alpha(Pal8 in, Pal8 bg, int level) {
  const int from_in = light(in) * level;
  const int from_bg = light(bg) * (byte_max - level);
  const bool in_leads = from_in == from_bg ? level > byte_max / 2 : from_in > from_bg;
  const Pal8 leader = in_leads ? in : bg;
  return keep_white(color_nearest((from_in + from_bg) / byte_max, is_red(leader)), leader, leader);
}

Pal8 fade_in_max(Pal8 in, Pal8 bg, int level) {
  return alpha(max(in, bg), bg, level);
}

Pal8 fade_out_max(Pal8 in, Pal8 bg, int level) {
  return fade_in_max(in, bg, byte_max - level);
}

} // namespace rule
