/*
 * Fills the canvas with a grid of generated text cells. A pattern hands its `Table` to
 * `draw_table`, which seeds a local generator from the frame number and passes it from cell to
 * cell, row by row. Nothing is kept between draws, so the frame number alone decides what a page
 * shows.
 */
#include "game/bgp/legacy/number-tables.hpp"

#include <fmt/format.h>

#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/util/pixel-ops.hpp"
#include "util/unicode.hpp"

namespace {

struct Cell {
  Str text;
  int alpha = 0;
};

/// Makes the next cell, stepping the table's generator.
using Cell_maker = Cell (*)(std::uint32_t& random);

constexpr double decimal_limit = 9;

// The generator wraps at 32 bits, so its product with 1e-8 stays below 42.95 before `fmod` brings
// it under 9. Brightness follows the value: 4.5 gives 127.
Cell decimal(std::uint32_t& random) {
  random = random * 123467 + 623424;
  const double value = std::fmod(random * 1e-8, decimal_limit);
  return {fmt::format("{:.8f}", value), static_cast<int>(255 / decimal_limit * value)};
}

/// The next `Count` values of the addresses' generator, each modulo `limit`.
template <std::size_t Count>
std::array<int, Count> next_values(std::uint32_t& random, unsigned limit = 256) {
  std::array<int, Count> values;
  for (int& value : values) {
    random = random * 123 + 117;
    value = static_cast<int>(random % limit);
  }
  return values;
}

Cell address(std::uint32_t& random) {
  const auto octets = next_values<4>(random);
  // Braces evaluate from left to right, and the octets are already drawn, so the brightness is the
  // fifth value taken.
  return {fmt::format("{}", fmt::join(octets, ".")), next_values<1>(random).front()};
}

Cell named_address(std::uint32_t& random) {
  Str name;
  for (const int letter : next_values<3>(random, 'Z' - 'A' + 1))
    name += static_cast<char>('A' + letter);
  const auto octets = next_values<4>(random);
  // The format applies to each joined octet: 7 becomes 007.
  return {fmt::format("{} {:03}", name, fmt::join(octets, "."))};
}

struct Table {
  Cell_maker make_cell;
  int columns;
  double column_pitch;
  unsigned frames_per_page;
  blend_pf blend;
};

constexpr unsigned ten_seconds = 600;
constexpr Table racing_decimals{decimal, 6, 85.5, 1, blend_or_safe};
constexpr Table faded_decimals{decimal, 6, 85.5, ten_seconds, blend_alpha};
constexpr Table faded_addresses{address, 4, 135, ten_seconds, blend_alpha};
constexpr Table named_addresses{named_address, 3, 185, ten_seconds, blend_past};

void draw_table(Image& dst, int frame, const Table& table) {
  constexpr unsigned head_start = 12451515;
  constexpr Veci corner{10, 6};
  constexpr int rows = 21;
  constexpr int row_pitch = 18;

  // Integer division holds the seed for a whole page. At 600 frames a page, frame 0 falls 315
  // frames into one, so the first change comes at frame 285.
  std::uint32_t random = (frame + head_start) / table.frames_per_page;
  dst.fill(pal8::black);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < table.columns; ++column) {
      const Cell cell = table.make_cell(random);
      const Veci pos = corner + Veci(column * table.column_pitch, row * row_pitch);
      graphic::font->draw(dst, pos, utf8_to_32(cell.text), table.blend, cell.alpha);
    }
}

} // namespace

void bgp_numbers(Image& dst, int frame) {
  draw_table(dst, frame, racing_decimals);
  apply_color_map(dst, table_row(table_and_safe, pal8::red_end));
}

void bgp_numbers_alpha(Image& dst, int frame) {
  draw_table(dst, frame, faded_decimals);
}

void bgp_ipv4(Image& dst, int frame) {
  draw_table(dst, frame, faded_addresses);
}

void bgp_ipv4_2(Image& dst, int frame) {
  draw_table(dst, frame, named_addresses);
}
