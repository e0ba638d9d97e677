/*
 * Computes the colour-cycling blends and holds the registry that ties each listed blend to its
 * name, its two-pixel table if it has one, and a cycling flag. with_blend looks a function up
 * through find_named: a table is then read directly, while a cycling blend is first turned by
 * cycle_map into a map of 256 entries. The cycling blends share graphic::effect_timer, so their
 * results change as it moves.
 */
#include "engine/graphic/util/blend.hpp"

#include <cmath>

#include "core/timing.hpp"
#include "engine/graphic/util/blend-dispatch.hpp"
#include "util/error.hpp"

namespace {

constexpr double cycles_per_phase = 0.137;

/// Runs through all 256 indices, from grey into red and white.
Pal8 cycle(Pal8 in, int speed, int phase) {
  // The lightness shifts each index along the cycle, and phase lets callers offset one drawing
  // from another.
  const double cycles = speed * graphic::effect_timer + pal8_lightness[in] + cycles_per_phase * phase;
  // The narrowing to Pal8 wraps modulo 256. Going through a 64-bit integer first matters, as
  // converting a double beyond 255 straight to Pal8 is undefined. With timer and phase at 0, index
  // 111 gives 0.5 * 255 + 111 = 238.5, hence 238, a red.
  return static_cast<Pal8>(static_cast<std::int64_t>(cycles * pal8::white + in));
}

Pal8 cycle_in_ramp(Pal8 in, int speed, int phase) {
  const double cycles = pal8_lightness[in] + speed * graphic::effect_timer + cycles_per_phase * phase;
  // Only the fraction of the cycle counts: index 111 at speed 1, timer 0.25 and phase 0 gives
  // 0.75, hence grey 166. Reds use the steep scale of red_from_real, so they spend most of a cycle
  // at the lightest red.
  return color_from_real(static_cast<float>(cycles - std::trunc(cycles)), is_red(in));
}

// A row marked as cycling must ignore its background, because with_blend reduces it to a map of
// the drawn pixel alone. Rows with neither table nor flag are called per pixel unless with_blend
// has a functor for them.
constexpr Named_blend registry[] = {
    {"blend_none", blend_none},
    {"blend_rotate", blend_rotate, nullptr, true},
    {"blend_rotate_x4", blend_rotate_x4, nullptr, true},
    {"blend_rotate_x16", blend_rotate_x16, nullptr, true},
    {"blend_rotate_safe", blend_rotate_safe, nullptr, true},
    {"blend_rotate_x4_safe", blend_rotate_x4_safe, nullptr, true},
    {"blend_rotate_x16_safe", blend_rotate_x16_safe, nullptr, true},
    {"blend_past", blend_past},
    {"blend_or", blend_or, &table_or},
    {"blend_sub", blend_sub, &table_sub},
    {"blend_add", blend_add, &table_add},
    {"blend_mul", blend_mul, &table_mul},
    {"blend_and", blend_and, &table_and},
    {"blend_min", blend_min, &table_min},
    {"blend_max", blend_max, &table_max},
    {"blend_avr", blend_avr, &table_avr},
    {"blend_avr_max", blend_avr_max, &table_avr_max},
    {"blend_readable", blend_readable, &table_blend_readable},
    {"blend_diff", blend_diff, &table_diff},
    {"blend_xor", blend_xor, &table_xor},
    {"blend_xor_safe", blend_xor_safe, &table_xor_safe},
    {"blend_overlay", blend_overlay, &table_overlay},
    {"blend_or_safe", blend_or_safe, &table_or_safe},
    {"blend_add_safe", blend_add_safe, &table_add_safe},
    {"blend_sub_safe", blend_sub_safe, &table_sub_safe},
    {"blend_mul_safe", blend_mul_safe, &table_mul_safe},
    {"blend_and_safe", blend_and_safe, &table_and_safe},
    {"blend_softlight", blend_softlight, &table_softlight},
    {"blend_no_black", blend_no_black},
    {"blend_diff_no_black", blend_diff_no_black, &table_diff_no_black},
};

} // namespace

Pal8 blend_rotate(Pal8 in, Pal8, int phase) {
  return cycle(in, 1, phase);
}

Pal8 blend_rotate_x4(Pal8 in, Pal8, int phase) {
  return cycle(in, 4, phase);
}

Pal8 blend_rotate_x16(Pal8 in, Pal8, int phase) {
  return cycle(in, 16, phase);
}

Pal8 blend_rotate_safe(Pal8 in, Pal8, int phase) {
  return cycle_in_ramp(in, 1, phase);
}

Pal8 blend_rotate_x4_safe(Pal8 in, Pal8, int phase) {
  return cycle_in_ramp(in, 4, phase);
}

Pal8 blend_rotate_x16_safe(Pal8 in, Pal8, int phase) {
  return cycle_in_ramp(in, 16, phase);
}

std::span<const Named_blend> named_blends() {
  return registry;
}

blend_pf find_blend_f(const Str& name) {
  for (const Named_blend& blend : registry)
    if (name == blend.name)
      return blend.function;
  // An unknown name is an error here, whereas find_named returns null so that with_blend can fall
  // back to a plain call.
  kvt::fail("blend_f по имени {} не найден", name);
}

const Named_blend* blender::find_named(blend_pf bf) {
  for (const Named_blend& blend : registry)
    if (bf == blend.function)
      return &blend;
  return nullptr;
}

Color_map blender::cycle_map(blend_pf bf, int phase) {
  // Black is just a filler for the ignored background. The map captures the timer as it is now, so
  // it has to be built anew for a later moment.
  return make_color_map([=](Pal8 in) { return bf(in, pal8::black, phase); });
}
