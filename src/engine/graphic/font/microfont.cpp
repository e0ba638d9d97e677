/*
 * Builds a font from a JSON description and one sheet picture, then draws text from the ready
 * glyphs. The constructor reads the metrics, loads the sheet and cuts it into cells. A glyph's
 * place in the array is its character code, so drawing is a plain look-up. Measuring and drawing
 * use the same advance: cell width plus letter spacing.
 */
#include "engine/graphic/font/microfont.hpp"

#include <algorithm>
#include <cstdint>

#include "core/resources.hpp"
#include "engine/graphic/image/image-io.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/pixel-ops.hpp"
#include "util/error.hpp"
#include "util/json-util.hpp"

namespace {
constexpr std::size_t max_drawn_characters = 7'999;

/// In pixels. The limit keeps the glyphs small and the sums over a text within an int.
int read_length(const json& node, const char* key) {
  // At this limit 7,999 characters, each advancing 256 + 256 pixels, move the pen about 4.1
  // million.
  constexpr int longest = 256;
  const int length = json_as<int>(node.at(key));
  kvt::require(length >= -longest && length <= longest, "font size \"{}\" is out of range: {}", key, length);
  return length;
}

Sprite cut_glyph(const Image& sheet, Veci corner, int width, int height) {
  Sprite glyph(width, height);
  // The picture is plain white; the shape comes from the mask alone, which is the inverted sheet.
  glyph.image.fill(pal8::white);
  glyph.mask.fill(pal8::black);
  // The negative offset puts the cell's corner at the glyph's origin.
  insert(glyph.mask, sheet, Vec(-corner.x, -corner.y));
  apply_table_inv_safe(glyph.mask);
  return glyph;
}
} // namespace

Microfont_mono::Microfont_mono(const Str& description_path) {
  const json description = load_json_res(description_path);
  try {
    const auto& glyph = description.at("glyph");
    // The metrics come before the cutting, because `cut_glyphs` takes the cell size from these
    // members.
    m_cell_width = read_length(glyph, "w");
    m_height = read_length(glyph, "h");
    m_letter_spacing = read_length(glyph, "space_w");
    m_line_spacing = read_length(glyph, "space_h");

    Image sheet;
    load(sheet, load_res(description.at("glyphs_file").get<Str>()).data);
    const auto& grid = description.at("grid");
    cut_glyphs(sheet, json_as<int>(grid.at("w")), json_as<int>(grid.at("h")), read_length(grid, "space"));
  } catch (const json::exception& error) {
    kvt::fail("bad font description \"{}\": {}", description_path, error.what());
  }
}

void Microfont_mono::cut_glyphs(const Image& sheet, int columns, int rows, int gap) {
  if (columns < 1 || rows < 1)
    return;
  // The product is taken in 64 bits, as two large sides could overflow an int before the
  // comparison.
  kvt::require(std::int64_t{columns} * rows <= std::ssize(m_glyphs),
               "font grid {} x {} is out of range: more than {} cells", columns, rows, m_glyphs.size());
  for (int column = 0; column < columns; ++column)
    for (int row = 0; row < rows; ++row) {
      const Veci corner{column * (m_cell_width + gap), row * (m_height + gap)};
      // In a grid of 8 rows, column 4 and row 1 give index 33, the code of '!'.
      m_glyphs[column * rows + row] = cut_glyph(sheet, corner, m_cell_width, m_height);
    }
}

// With cells of 4 + 1 pixels, "ab\ncd" is 15 wide: the '\n' makes the second line three characters
// long.
int Microfont_mono::text_width(Text_view text) const {
  return widest_line(text, [](char32_t) { return 1; }) * (m_cell_width + m_letter_spacing);
}

void Microfont_mono::draw(Image& dst, Veci pos, Text_view text, blend_pf bf, int optional) const {
  lay_out(pos, text.substr(0, max_drawn_characters), [&](char32_t c, Veci pen) {
    insert(dst, m_glyphs[std::min<std::size_t>(c, m_glyphs.size() - 1)], Vec(pen.x, pen.y), bf, optional);
    return m_cell_width + m_letter_spacing;
  });
}
