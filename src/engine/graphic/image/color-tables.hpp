#pragma once
/// The look-up tables behind the blends. Pixels are indices, not colours, so arithmetic on them is
/// tabulated (by `tools/color-tables`). They are loaded once, before anything is drawn.
#include <span>

#include "engine/graphic/image/color.hpp"
#include "util/types.hpp"

inline constexpr std::size_t pair_table_size = pal8::count * pal8::count;
inline constexpr std::size_t level_table_size = pair_table_size * pal8::count;

// Indexed by one pixel.
extern Bytes table_inv, table_inv_safe, table_inc_safe, table_dec_safe;

// Indexed in * 256 + bg, where `in` is drawn over `bg`.
extern Bytes table_add, table_add_safe, table_sub, table_sub_safe, table_and, table_and_safe, table_or, table_or_safe,
    table_mul, table_mul_safe, table_xor, table_xor_safe, table_diff, table_avr, table_avr_max, table_blend_readable,
    table_max, table_min, table_overlay, table_fade_in_max, table_softlight;

// Indexed level * 65536 + bg * 256 + in: note that the two pixels have changed places.
extern Bytes table_fade_out_max, table_blend_alpha;

/// Not a file: `table_diff` with a row 0 that keeps the background.
extern Bytes table_diff_no_black;

/// What drawing `in` turns each background into, by a two-pixel table. Suits `apply_color_map`.
inline std::span<const Pal8, pal8::count> table_row(const Bytes& table, Pal8 in) {
  return std::span<const Pal8, pal8::count>(table.data() + in * pal8::count, pal8::count);
}

/// Reads all tables from "graphic/color tables/".
/// @throws kvt::Error if a file is missing or too short for its readers
void load_color_tables();
