#pragma once
#include "game/menu/menu.hpp"

/// A full-screen table with a title, column headers and one row per item.
class Table_menu final : public Menu {
public:
  struct Column {
    utf32 name;
    unsigned width = 0; ///< in pixels; 0 takes the rest of the screen
  };
  using Columns = std::vector<Column>;

  /// Throws unless every item is a `Menu_item_table_row`. `empty_text` stands in for the rows when there are none.
  Table_menu(utf32 title, Menu_items items, Columns columns, utf32 empty_text = {});

  void draw(Image& dst) const override;

private:
  void draw_rows(Image& dst) const;

  utf32 m_title;
  Columns m_columns;
  utf32 m_empty_text;
};
