#pragma once
#include "engine/graphic/util/blend.hpp"
#include "game/menu/menu.hpp"

/// A framed panel with a title, a list that scrolls after the cursor, and the description of the current item.
class Advanced_text_menu final : public Menu {
public:
  struct Style {
    bool no_description = false; ///< the list takes the room of the description
    Pal8 frame_colour = 255;
    Pal8 fill_colour = 0;
    blend_pf frame_blend = blend_past;
    blend_pf fill_blend = blend_past;
  };

  /// A `rect` whose width and height are both 0 means the whole canvas.
  Advanced_text_menu(utf32 title, Menu_items items, const Rect& rect, const Style& style);
  /// White on black over the whole canvas.
  Advanced_text_menu(utf32 title, Menu_items items);

  void update(Delta_time dt) override;
  void draw(Image& dst) const override;

private:
  void scroll_to_cursor(Delta_time dt);
  void draw_panel(Image& dst) const;
  void draw_list(Image& dst) const;

  utf32 m_title;
  Style m_style;
  Rect m_rect;
  Rect m_menu_rect;
  Rect m_desc_rect{};
  real m_scroll = 0; ///< in pixels
};
