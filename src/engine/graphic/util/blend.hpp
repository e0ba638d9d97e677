#pragma once
/// The blend functions: each gives the pixel that results from drawing `in` over `bg`.
/// Plain forms work on the raw index and wrap; "safe" forms stay inside a ramp.
/// To blend many pixels, resolve the pointer once with `with_blend` (`blend-dispatch.hpp`).
#include "engine/graphic/image/color-tables.hpp"
#include "engine/graphic/image/image.hpp"

/// Keeps the background.
inline Pal8 blend_none(Pal8, Pal8 bg, int = 0) {
  return bg;
}

/// A plain copy.
inline Pal8 blend_past(Pal8 in, Pal8, int = 0) {
  return in;
}

/// A copy in which both blacks are transparent.
inline Pal8 blend_no_black(Pal8 in, Pal8 bg, int = 0) {
  return is_black(in) ? bg : in;
}

/// The entry of a two-pixel table.
inline Pal8 table_entry(const Bytes& table, Pal8 in, Pal8 bg) {
  return table[in * pal8::count + bg];
}

// clang-format off
inline Pal8 blend_add      (Pal8 in, Pal8 bg, int = 0) { return table_entry(table_add, in, bg); }
inline Pal8 blend_add_safe (Pal8 in, Pal8 bg, int = 0) { return table_entry(table_add_safe, in, bg); }
inline Pal8 blend_sub      (Pal8 in, Pal8 bg, int = 0) { return table_entry(table_sub, in, bg); }
inline Pal8 blend_sub_safe (Pal8 in, Pal8 bg, int = 0) { return table_entry(table_sub_safe, in, bg); }
inline Pal8 blend_and      (Pal8 in, Pal8 bg, int = 0) { return table_entry(table_and, in, bg); }
inline Pal8 blend_and_safe (Pal8 in, Pal8 bg, int = 0) { return table_entry(table_and_safe, in, bg); }
inline Pal8 blend_or       (Pal8 in, Pal8 bg, int = 0) { return table_entry(table_or, in, bg); }
inline Pal8 blend_or_safe  (Pal8 in, Pal8 bg, int = 0) { return table_entry(table_or_safe, in, bg); }
inline Pal8 blend_mul      (Pal8 in, Pal8 bg, int = 0) { return table_entry(table_mul, in, bg); }
inline Pal8 blend_mul_safe (Pal8 in, Pal8 bg, int = 0) { return table_entry(table_mul_safe, in, bg); }
inline Pal8 blend_xor      (Pal8 in, Pal8 bg, int = 0) { return table_entry(table_xor, in, bg); }
inline Pal8 blend_xor_safe (Pal8 in, Pal8 bg, int = 0) { return table_entry(table_xor_safe, in, bg); }
inline Pal8 blend_diff     (Pal8 in, Pal8 bg, int = 0) { return table_entry(table_diff, in, bg); }
inline Pal8 blend_avr      (Pal8 in, Pal8 bg, int = 0) { return table_entry(table_avr, in, bg); }
inline Pal8 blend_avr_max  (Pal8 in, Pal8 bg, int = 0) { return table_entry(table_avr_max, in, bg); }
inline Pal8 blend_readable (Pal8 in, Pal8 bg, int = 0) { return table_entry(table_blend_readable, in, bg); }
inline Pal8 blend_max      (Pal8 in, Pal8 bg, int = 0) { return table_entry(table_max, in, bg); }
inline Pal8 blend_min      (Pal8 in, Pal8 bg, int = 0) { return table_entry(table_min, in, bg); }
inline Pal8 blend_overlay  (Pal8 in, Pal8 bg, int = 0) { return table_entry(table_overlay, in, bg); }
inline Pal8 blend_softlight(Pal8 in, Pal8 bg, int = 0) { return table_entry(table_softlight, in, bg); }
// clang-format on

/// `blend_diff` in which index 0 (but not the darkest red) is transparent.
inline Pal8 blend_diff_no_black(Pal8 in, Pal8 bg, int = 0) {
  return table_entry(table_diff_no_black, in, bg);
}

/// The 65536 entries of one level of the alpha table; the level is clamped to 0..255.
inline const Pal8* alpha_level(int alpha) {
  return table_blend_alpha.data() + std::clamp(alpha, 0, pal8::count - 1) * pair_table_size;
}

/// The 65536 entries of one level of the fade-out table; the level wraps into 0..255.
inline const Pal8* fade_out_max_level(int level) {
  return table_fade_out_max.data() + static_cast<Pal8>(level) * pair_table_size;
}

/// From `bg` at alpha 0 to `in` at 255. Not registered by name.
inline Pal8 blend_alpha(Pal8 in, Pal8 bg, int alpha) {
  return alpha_level(alpha)[bg * pal8::count + in];
}

/// From `blend_max` at level 0 to `bg` at 255. Not registered by name.
inline Pal8 blend_fade_out_max(Pal8 in, Pal8 bg, int level) {
  return fade_out_max_level(level)[bg * pal8::count + in];
}

// These cycle the drawn colour 1, 4 or 16 times per period of `graphic::effect_timer` and ignore
// the background. Each unit of `phase` shifts the cycle a little.
Pal8 blend_rotate(Pal8 in, Pal8 bg, int phase = 0);
Pal8 blend_rotate_x4(Pal8 in, Pal8 bg, int phase = 0);
Pal8 blend_rotate_x16(Pal8 in, Pal8 bg, int phase = 0);
Pal8 blend_rotate_safe(Pal8 in, Pal8 bg, int phase = 0);
Pal8 blend_rotate_x4_safe(Pal8 in, Pal8 bg, int phase = 0);
Pal8 blend_rotate_x16_safe(Pal8 in, Pal8 bg, int phase = 0);

/// A blend that data files can name.
struct Named_blend {
  const char* name;
  blend_pf function;
  const Bytes* table = nullptr; ///< the two-pixel table that gives its results, if there is one
  bool cycles = false;          ///< whether it is one of the `blend_rotate` family
};

/// All named blends.
std::span<const Named_blend> named_blends();

/// The blend with the name of its function, such as "blend_add". @throws kvt::Error if unknown
blend_pf find_blend_f(const Str& name);
