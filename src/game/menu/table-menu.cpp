/*
 * Draws a title, a header row and a window of item rows that follows the cursor, on a black
 * picture. The constructor checks the type of every item once, and this is what allows `draw_rows`
 * to cast without a check. The header and the items go through the same `draw_row`, which asks a
 * callable for the text of a cell.
 */
#include "game/menu/table-menu.hpp"

#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "game/menu/item/table-row-item.hpp"
#include "util/error.hpp"

namespace {

constexpr int title_margin = 8;
constexpr int cell_margin = 7;
constexpr int header_y = 28;
constexpr int row_height = 25;
constexpr int row_step = row_height - 1; ///< neighbouring cells share their border
constexpr int first_row_y = header_y + row_step;
constexpr std::size_t rows_above_cursor = 6;

// What sets the cursor's row apart from the header and the other rows.
struct Row_style {
  Pal8 outline;
  blend_pf text_blend;
};
constexpr Row_style plain_row{111, blend_readable};
constexpr Row_style current_row{pal8::white, blend_past};

/// `cell_text(column)` gives the text of each cell.
void draw_row(Image& dst, const Table_menu::Columns& columns, int y, Row_style style, const auto& cell_text) {
  int x = 0;
  for (std::size_t column = 0; column < columns.size(); ++column) {
    // Width 0 takes what is left: on a picture 640 wide, after a column of 100, `x` is 99 and this
    // column gets 541.
    const int width = columns[column].width == 0 ? dst.width() - x : static_cast<int>(columns[column].width);
    // The lighter outline wins on a shared border.
    draw_rect(dst, {x, y, width, row_height}, style.outline, blend_max);
    graphic::font->draw(dst, {x + cell_margin, y + cell_margin}, cell_text(column), style.text_blend);
    x += width - 1;
  }
}

} // namespace

Table_menu::Table_menu(utf32 title, Menu_items items, Columns columns, utf32 empty_text)
    : Menu(std::move(items)), m_title(std::move(title)), m_columns(std::move(columns)),
      m_empty_text(std::move(empty_text)) {
  // A null item fails as well, since the cast of a null pointer gives null.
  for (const auto& item : get_items())
    kvt::require(dynamic_cast<const Menu_item_table_row*>(item.get()), "a table menu holds table rows only");
}

void Table_menu::draw(Image& dst) const {
  dst.fill(pal8::black);
  graphic::font->draw(dst, {title_margin, title_margin}, m_title, blend_past);
  draw_row(dst, m_columns, header_y, plain_row, [this](std::size_t column) { return m_columns[column].name; });
  if (get_items().empty())
    graphic::font->draw(dst, {cell_margin, first_row_y + cell_margin}, m_empty_text, blend_past);
  else
    draw_rows(dst);
}

void Table_menu::draw_rows(Image& dst) const {
  const std::size_t cur = get_cur_item_id();
  // Up to six rows stay above the cursor, and the minimum keeps the unsigned subtraction from
  // wrapping: cursor 2 starts at row 0, cursor 10 at row 4.
  std::size_t id = cur - std::min(cur, rows_above_cursor);
  // Ends after the last item or once a row would begin below the picture; a row cut by the bottom
  // edge is still drawn.
  for (int y = first_row_y; id < get_items().size() && y <= dst.height(); ++id, y += row_step) {
    const auto& row = static_cast<const Menu_item_table_row&>(*get_items()[id]);
    draw_row(dst, m_columns, y, id == cur ? current_row : plain_row,
             [&row](std::size_t column) { return row.get_cell(column); });
  }
}
