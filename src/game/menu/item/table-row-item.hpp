#pragma once
#include "game/menu/item/item.hpp"

/// A row of a `Table_menu`. Only enable runs its action, which may be empty.
class Menu_item_table_row final : public Menu_item {
public:
  /// `cells` give the texts of the row, in column order.
  Menu_item_table_row(Action action, std::vector<Text_getter> cells);

  void enable() override;
  void plus() override {}
  void minus() override {}
  utf32 get_text() const override { return {}; }
  utf32 get_description() const override { return {}; }

  /// The text in a column; empty where the row has no getter for it.
  utf32 get_cell(std::size_t column) const;

private:
  Action m_action;
  std::vector<Text_getter> m_cells;
};
