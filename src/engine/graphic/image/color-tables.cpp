/*
 * Owns the colour tables and fills them from resource files. `load_color_tables` walks one list
 * that pairs each file with its global and the least size its readers rely on, then derives
 * `table_diff_no_black` from a table just read. The globals are empty until then. A failure throws
 * midway, leaving the tables before it loaded and the rest as they were.
 */
#include "engine/graphic/image/color-tables.hpp"

#include <numeric>

#include "core/resources.hpp"
#include "util/error.hpp"
#include "util/file/file.hpp"

Bytes table_inv, table_inv_safe, table_inc_safe, table_dec_safe, table_add, table_add_safe, table_sub, table_sub_safe,
    table_and, table_and_safe, table_or, table_or_safe, table_mul, table_mul_safe, table_xor, table_xor_safe,
    table_diff, table_avr, table_avr_max, table_blend_readable, table_max, table_min, table_overlay, table_softlight,
    table_fade_in_max, table_fade_out_max, table_blend_alpha, table_diff_no_black;

namespace {

struct Table_file {
  Bytes* table;
  const char* name;
  // A one-pixel table needs 256 entries, a pair table 65,536 and a level table 16,777,216, so the
  // largest index, 255 for every part, is still inside.
  std::size_t least_size; ///< readers index a table without a check
};

// With this least size a file of any length is accepted, even an empty one, so give the table a
// real size before indexing it.
constexpr std::size_t unread = 0;

// A new table needs a line here as well as its definition and declaration; without one it stays
// empty.
constexpr Table_file table_files[] = {
    {&table_inv, "table_inv.dat", unread},
    {&table_inv_safe, "table_inv_safe.dat", pal8::count},
    {&table_inc_safe, "table_inc_safe.dat", unread},
    {&table_dec_safe, "table_dec_safe.dat", unread},
    {&table_add, "table_add.dat", pair_table_size},
    {&table_add_safe, "table_add_safe.dat", pair_table_size},
    {&table_sub, "table_sub.dat", pair_table_size},
    {&table_sub_safe, "table_sub_safe.dat", pair_table_size},
    {&table_and, "table_and.dat", pair_table_size},
    {&table_and_safe, "table_and_safe.dat", pair_table_size},
    {&table_or, "table_or.dat", pair_table_size},
    {&table_or_safe, "table_or_safe.dat", pair_table_size},
    {&table_mul, "table_mul.dat", pair_table_size},
    {&table_mul_safe, "table_mul_safe.dat", pair_table_size},
    {&table_xor, "table_xor.dat", pair_table_size},
    {&table_xor_safe, "table_xor_safe.dat", pair_table_size},
    {&table_diff, "table_diff.dat", pair_table_size},
    {&table_avr, "table_avr.dat", pair_table_size},
    {&table_avr_max, "table_avr_max.dat", pair_table_size},
    {&table_blend_readable, "table_blend_readable.dat", pair_table_size},
    {&table_max, "table_max.dat", pair_table_size},
    {&table_min, "table_min.dat", pair_table_size},
    {&table_overlay, "table_overlay.dat", pair_table_size},
    {&table_softlight, "table_softlight.dat", pair_table_size},
    {&table_fade_in_max, "table_fade_in_max.dat", unread},
    {&table_fade_out_max, "table_fade_out_max.dat", level_table_size},
    {&table_blend_alpha, "table_blend_alpha.dat", level_table_size},
};

Bytes read_table(const Table_file& entry) {
  const Str path = Str("graphic/color tables/") + entry.name;
  // Not const, so that the bytes can be moved out below instead of copied; a level table is 16 MiB
  // or more.
  File file = load_res(path);
  kvt::require(file.data.size() >= entry.least_size, "colour table \"{}\" is too short: {} bytes of {}", path,
               file.data.size(), entry.least_size);
  return std::move(file.data);
}

} // namespace

void load_color_tables() {
  for (const Table_file& entry : table_files)
    *entry.table = read_table(entry);

  // Has to follow the loop, which fills `table_diff` and has checked that it holds at least 256
  // entries.
  table_diff_no_black = table_diff;
  // Entry `bg` of row 0 becomes `bg` itself: drawing pixel 0 over 37 gives 37. The other rows stay
  // those of `table_diff`.
  std::iota(table_diff_no_black.begin(), table_diff_no_black.begin() + pal8::count, pal8::black);
}
