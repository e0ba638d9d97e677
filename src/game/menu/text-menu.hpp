#pragma once
#include "engine/graphic/util/blend.hpp"
#include "game/menu/menu.hpp"
#include "util/vec.hpp"

class Font_base;

/// The item lines as one block of text, optionally on a framed box.
class Text_menu final : public Menu {
public:
  struct Style {
    bool draw_box = false;
    bool mono_font = false;
    Pal8 fill_colour = 0;
    Pal8 frame_colour = 255;
    blend_pf fill_blend = blend_readable;
    blend_pf frame_blend = blend_diff;
    blend_pf text_blend = blend_max;
    int margin = 9; ///< from the text to the edge of the box
  };

  /// `pos` is the top left corner of the text. Throws when the style's font is not loaded.
  Text_menu(Menu_items items, Vec pos, const Style& style);
  /// Bare text in the main font.
  Text_menu(Menu_items items, Vec pos);

  void draw(Image& dst) const override;
  Recti get_rect() const override;

  /// The lines of all items, the current one marked.
  utf32 build_text() const;

private:
  Style m_style;
  Vec m_pos;
  const Font_base* m_font;
};
