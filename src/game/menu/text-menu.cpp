/*
 * Treats the whole menu as one string: `build_text` joins the marked lines, `get_rect` measures
 * the result and `draw` prints it, after the box so that the text lies on top.
 */
#include "game/menu/text-menu.hpp"

#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "util/error.hpp"

Text_menu::Text_menu(Menu_items items, Vec pos, const Style& style)
    : Menu(std::move(items)), m_style(style), m_pos(pos),
      m_font(style.mono_font ? graphic::font_mono.get() : graphic::font.get()) {
  // Checked once here, as measuring and drawing use the pointer unchecked. The menu does not own
  // the font, which must outlive it.
  kvt::require(m_font, "empty font");
}

Text_menu::Text_menu(Menu_items items, Vec pos) : Text_menu(std::move(items), pos, Style{}) {}

utf32 Text_menu::build_text() const {
  utf32 text;
  for (std::size_t id = 0; id < get_items().size(); ++id) {
    if (id > 0)
      text += U'\n';
    text += marked_text(id);
  }
  return text;
}

Recti Text_menu::get_rect() const {
  const auto size = m_font->text_size(build_text());
  const int margin = m_style.margin;
  // The margin counts on both sides: text 100 wide at x 50 with margin 9 gives a box at 41, 118
  // wide.
  return {m_pos.x - margin, m_pos.y - margin, size.x + 2 * margin, size.y + 2 * margin};
}

void Text_menu::draw(Image& dst) const {
  if (m_style.draw_box) {
    const auto [x, y, w, h] = get_rect();
    draw_rect_filled(dst, {x, y, w, h}, m_style.fill_colour, m_style.fill_blend);
    draw_rect(dst, {x, y, w, h}, m_style.frame_colour, m_style.frame_blend);
  }
  m_font->draw(dst, Veci(m_pos), build_text(), m_style.text_blend);
}
