/*
 * Fetches cell texts on request; the column is checked before the getter, so a short row is never
 * read past its end.
 */
#include "game/menu/item/table-row-item.hpp"

Menu_item_table_row::Menu_item_table_row(Action action, std::vector<Text_getter> cells)
    : m_action(std::move(action)), m_cells(std::move(cells)) {}

void Menu_item_table_row::enable() {
  if (m_action)
    m_action();
}

utf32 Menu_item_table_row::get_cell(std::size_t column) const {
  return column < m_cells.size() && m_cells[column] ? m_cells[column]() : utf32{};
}
