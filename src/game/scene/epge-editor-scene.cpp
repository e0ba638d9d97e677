/*
 * Puts together the editor's menu and runs it beside the ball, drawing the image, then the menu,
 * then the ball on top. A chosen separator only sets `m_skip`; the next `update` moves the cursor
 * on before the base class has its turn. `set_menu` has to come first, since `draw` uses the menu
 * unchecked.
 */
#include "game/scene/epge-editor-scene.hpp"

#include <utility>

#include "game/menu/advanced-text-menu.hpp"
#include "game/menu/item/palette-item.hpp"
#include "game/menu/item/test-image-item.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/util/test-images.hpp"

namespace {

constexpr Rect panel{30, 10, 350, 300};

} // namespace

void Epge_editor_scene::set_menu(utf32 title, Menu_items items, const Menu_items& last_items) {
  items.push_back(get_test_image_list());
  items.push_back(get_palette_list());
  items.insert(items.end(), last_items.begin(), last_items.end());
  const Advanced_text_menu::Style style{.frame_blend = blend_avr_max, .fill_blend = blend_readable};
  m_menu = std::make_unique<Advanced_text_menu>(std::move(title), std::move(items), panel, style);
}

Shared<Menu_item> Epge_editor_scene::make_separator() {
  return make_menu_separator(&m_skip);
}

void Epge_editor_scene::update(Delta_time dt) {
  // Reads and clears the flag at once, so one choice moves the cursor one row. From the last of 10
  // rows, (9 + 1) % 10 leads to row 0.
  if (std::exchange(m_skip, false))
    m_menu->set_cur_item_id((m_menu->get_cur_item_id() + 1) % m_menu->get_items().size());
  Menu_scene::update(dt);
  m_ball.step(dt);
}

void Epge_editor_scene::draw(Image& dst) {
  draw_test_image(dst);
  m_menu->draw(dst);
  m_ball.draw(dst);
}
