/*
 * Lays out and draws a menu whose list scrolls smoothly after the cursor. The constructor fixes
 * the boxes once; `update` runs the base menu first, so that `m_scroll` eases towards the cursor
 * that it leaves. Drawing goes from back to front, because the panel's fill would cover the list
 * and the description.
 */
#include "game/menu/advanced-text-menu.hpp"

#include <algorithm>
#include <cmath>

#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/font/text-block.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/primitives.hpp"

namespace {

constexpr real title_height = 25;
constexpr real title_margin = 7;
constexpr real description_share = 2.f / 7;
constexpr Veci description_margin{9, 11};
constexpr Vec list_margin{14, 11};
constexpr int line_gap = 2;
constexpr double scroll_speed = 8; ///< shares of the remaining way a second

// The canvas is measured at construction, so a later change of its size does not move the menu.
Rect rect_or_canvas(const Rect& rect) {
  return rect.w == 0 && rect.h == 0 ? Rect(0, 0, graphic::canvas->width(), graphic::canvas->height()) : rect;
}

} // namespace

// `m_rect` must stay declared before `m_menu_rect`, which is computed from it. A height of 350
// gives the description 100 and the list 350 - 25 - 100 = 225; the description box then starts at
// 249, is 101 high and ends at 350, level with the panel.
Advanced_text_menu::Advanced_text_menu(utf32 title, Menu_items items, const Rect& rect, const Style& style)
    : Menu(std::move(items)), m_title(std::move(title)), m_style(style), m_rect(rect_or_canvas(rect)),
      m_menu_rect(m_rect.x, m_rect.y + title_height, m_rect.w, m_rect.h - title_height) {
  if (style.no_description)
    return;

  const real description_height = m_rect.h * description_share;
  m_menu_rect.h -= description_height;
  // One pixel higher than its share, so that the two boxes have an outline row in common.
  m_desc_rect = {m_rect.x, m_menu_rect.y - 1 + m_menu_rect.h, m_rect.w, description_height + 1};
}

Advanced_text_menu::Advanced_text_menu(utf32 title, Menu_items items)
    : Advanced_text_menu(std::move(title), std::move(items), Rect{}, Style{}) {}

void Advanced_text_menu::update(Delta_time dt) {
  Menu::update(dt);
  scroll_to_cursor(dt);
}

void Advanced_text_menu::scroll_to_cursor(Delta_time dt) {
  const double line = graphic::font->height() + line_gap;
  const double content = line * static_cast<double>(get_items().size());
  const double view = m_menu_rect.h;
  if (view >= content) {
    m_scroll = 0;
    return;
  }

  // Aims to hold the cursor's line half a view down: with lines of 12, item 20 and a view of 200,
  // the target is 240 - 100 = 140. Without the cap at 1, a `dt` above 0.125 would carry the scroll
  // past its target.
  const double target = line * static_cast<double>(get_cur_item_id()) - view / 2;
  const double eased = std::lerp(double{m_scroll}, target, std::min(scroll_speed * dt, 1.0));
  m_scroll = static_cast<real>(std::clamp(eased, 0.0, content + line - view));
}

void Advanced_text_menu::draw(Image& dst) const {
  draw_panel(dst);
  draw_list(dst);
  if (!m_style.no_description && !get_items().empty())
    draw_text_block(dst, get_cur_item()->get_description(), *graphic::font, m_desc_rect, description_margin);
}

void Advanced_text_menu::draw_panel(Image& dst) const {
  draw_rect_filled(dst, m_rect, m_style.fill_colour, m_style.fill_blend);
  draw_rect(dst, m_rect, m_style.frame_colour, m_style.frame_blend);
  draw_rect(dst, m_menu_rect, m_style.frame_colour, m_style.frame_blend);
  if (!m_style.no_description)
    draw_rect(dst, m_desc_rect, m_style.frame_colour, m_style.frame_blend);
  graphic::font->draw(dst, {m_rect.x + title_margin, m_rect.y + title_margin}, m_title, blend_past);
}

void Advanced_text_menu::draw_list(Image& dst) const {
  if (m_menu_rect.w < 1 || m_menu_rect.h < 1)
    return;

  // The lines go through an image of their own, which clips them to the list area.
  Image list(static_cast<int>(m_menu_rect.w), static_cast<int>(m_menu_rect.h));
  for (std::size_t id = 0; id < get_items().size(); ++id) {
    const utf32 text = marked_text(id);
    const int height = graphic::font->text_height(text);
    const real y = static_cast<real>((height + line_gap) * id) + list_margin.y - m_scroll;
    // Lines above the view have a negative `y` and are clipped by the image; the first that starts
    // below it ends the loop.
    if (y > m_menu_rect.h)
      break;
    graphic::font->draw(list, {list_margin.x, y}, text, blend_past);
  }
  // Keeps a half-scrolled line from touching the frame.
  draw_rect(list, {1, 1, m_menu_rect.w - 2, m_menu_rect.h - 2}, pal8::black);
  // The image covers all of `m_menu_rect`, including the outline that `draw_panel` has already
  // drawn, so a plain overwrite would replace that outline.
  insert(dst, list, {m_menu_rect.x, m_menu_rect.y}, blend_max);
}
