/*
 * Draws a test image, a moving ball, the menu and a strip of the palette, in that order, so that
 * later parts cover earlier ones. The menu's actions set flags in the scene, and `update` acts on
 * them around the base class update.
 */
#include "game/scene/scene-palette-select.hpp"

#include <utility>

#include "core/graphic-settings.hpp"
#include "core/keys.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "game/menu/item/bool-item.hpp"
#include "game/menu/item/palette-item.hpp"
#include "game/menu/item/test-image-item.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/menu/text-menu.hpp"
#include "game/scene/flow-items.hpp"
#include "game/util/palette-list.hpp"
#include "game/util/test-images.hpp"

namespace {

constexpr Vec menu_pos{30, 25};
constexpr int strip_gap = 9;
constexpr int strip_height = 11;

/// One column for each index, in a black and a white frame; (x, y) is the corner of the outer one.
void draw_palette_strip(Image& dst, int x, int y) {
  // The two frames take 2 pixels on each side: with y = 100 the columns fill rows 102 to 112, the
  // black frame starts at row 101 and the white one at row 100.
  for (int index = 0; index < pal8::count; ++index)
    draw_rect_filled(dst, {x + 2 + index, y + 2, 1, strip_height}, static_cast<Pal8>(index));
  draw_rect(dst, {x + 1, y + 1, pal8::count + 2, strip_height + 2}, pal8::black);
  draw_rect(dst, {x, y, pal8::count + 4, strip_height + 4}, pal8::white);
}

} // namespace

Scene_palette_select::Scene_palette_select() {
  init_menu();
}

// Also run after a reset. The ball and its switch are kept in the scene, not in the menu, so they
// outlive a rebuild.
void Scene_palette_select::init_menu() {
  Menu_items items{
      get_palette_list(),
      get_test_image_list(),
      make_switch_item("palette_select.show_gb", {}, m_show_ball),
      make_action_item("common.hide_nemu", [this] { m_menu_hidden = true; }),
      make_action_item("common.reset", [this] { reset(); }),
      make_back_item(),
  };
  m_menu = std::make_unique<Text_menu>(std::move(items), menu_pos, Text_menu::Style{.draw_box = true});
}

void Scene_palette_select::reset() {
  set_palette(graphic::default_palette_file);
  // The palette list must open anew, but its menu is still running this action.
  m_need_refresh = true;
}

void Scene_palette_select::update(Delta_time dt) {
  // Reads and clears the flag in one step, so a reset leads to a single rebuild, in the update
  // after it.
  if (std::exchange(m_need_refresh, false))
    init_menu();
  Menu_scene::update(dt);

  if (m_show_ball)
    m_ball.step(dt);
  // The timer advances only while the menu is hidden. A key must be down at the moment a period
  // ends, so a short tap between two checks does not bring the menu back.
  if (m_menu_hidden && m_reveal_timer.update(dt) > 0 && is_any_key_down())
    m_menu_hidden = false;
}

void Scene_palette_select::draw(Image& dst) {
  draw_test_image(dst);
  if (m_show_ball)
    m_ball.draw(dst);
  if (m_menu_hidden)
    return;

  m_menu->draw(dst);
  const Recti box = m_menu->get_rect();
  draw_palette_strip(dst, box.x, box.y + box.h + strip_gap);
}
