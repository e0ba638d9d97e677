/*
 * Lays equally sized pictures out in a grid, row by row from the top left, with each label drawn
 * above its picture.
 */
#include "contact-sheet.hpp"

#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/util/insert.hpp"

Image contact_sheet(std::span<const Labelled_picture> cells, int columns) {
  constexpr int gap = 6;
  constexpr int label_height = 18;
  constexpr Pal8 paper = 28;

  const Image& first = cells.front().picture;
  const Veci cell_size(first.width() + gap, first.height() + label_height + gap);
  const int count = static_cast<int>(cells.size());
  // Rounds up, so 9 pictures in 8 columns take (9 + 7) / 8 = 2 rows.
  const int rows = (count + columns - 1) / columns;
  // Each cell includes the gap after it, so one more gap makes the left and top margins.
  Image sheet(gap + columns * cell_size.x, gap + rows * cell_size.y, paper);
  for (int i = 0; i < count; ++i) {
    const Veci corner(gap + i % columns * cell_size.x, gap + i / columns * cell_size.y);
    graphic::font->draw(sheet, corner + Veci(0, 2), cells[i].label);
    insert(sheet, cells[i].picture, corner + Veci(0, label_height));
  }
  return sheet;
}
