/*
 * Draws the title screen in layers: a moving background, a frosted panel, the logo, the menu and
 * the version label. The menu is rebuilt whenever another scene has been on top, and its outlined
 * picture is cached between frames. The background changes by timer or key, but only while
 * autoswith_bgp is on.
 */
#include "game/scene/scene-main-menu.hpp"

#include <fmt/core.h>

#include "core/game-settings.hpp"
#include "core/keys.hpp"
#include "core/version.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/font/text-block.hpp"
#include "engine/graphic/util/copy.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/pixel-ops.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "game/bgp/registry.hpp"
#include "game/menu/item/palette-item.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/scene/flow-items.hpp"
#include "game/scene/menu-background.hpp"
#include "game/scene/menu-sounds.hpp"
#include "game/scene/scene-difficulty.hpp"
#include "game/scene/scene-mgr.hpp"
#include "game/scene/scene-options.hpp"
#include "game/util/backdrop.hpp"
#include "util/unicode.hpp"

namespace {

constexpr Recti panel{120, 50, 270, 280};
constexpr Vec menu_pos{140, 200};
constexpr int version_padding = 3; ///< room for the border around the text

Outlined_layer make_version_label() {
  const utf32 text = utf8_to_32(fmt::format("{} ({})", kvt::version, kvt::build_date));
  return {text_picture(text, *graphic::font, version_padding), Outlined_layer::Border::round};
}

/// Frosted glass: what lies under the panel is blurred, flattened and darkened.
void draw_panel(Image& dst) {
  constexpr float flattening = 0.5f;
  constexpr Pal8 darkening = 73;
  // Only the top left corner is tested: an image that does not reach (120, 50) gets no panel.
  if (!dst.contains(panel.x, panel.y))
    return;

  // crop() takes two corners, not a size, so the far one is (120 + 270, 50 + 280) = (390, 330).
  // Working on a copy keeps the effects inside the panel.
  Image glass = crop(dst, panel.x, panel.y, panel.x + panel.w, panel.y + panel.h);
  blur_backdrop(glass);
  contrast(glass, flattening);
  apply_table_sub_safe(glass, darkening);
  insert(dst, glass, {panel.x, panel.y});
  // Drawn last, so that the frame is neither blurred nor darkened.
  draw_rect(dst, {panel.x, panel.y, panel.w, panel.h}, pal8::white, blend_diff);
}

} // namespace

Scene_main_menu::Scene_main_menu() : m_bgp(make_menu_bgp()), m_version(make_version_label()) {
  init_menu();
}

void Scene_main_menu::init_menu() {
  Menu_items items{
      make_action_item("main_menu.start", open_scene<Scene_difficulty>),
      make_locale_select_item(),
      make_action_item("main_menu.next_bg",
                       [this] {
                         // Asking for the next background also turns automatic switching on from
                         // then on.
                         autoswith_bgp = true;
                         switch_bgp();
                       }),
      get_palette_list(),
      make_action_item("options.title", open_scene<Scene_options>),
      make_exit_item(),
  };
  // Placed at the origin because draw_menu() draws it into a picture of its own, which then goes
  // to menu_pos.
  m_menu = std::make_unique<Text_menu>(std::move(items), Vec{});
  m_menu->set_select_callback(play_select_sound);
  m_menu->set_move_callback(play_note_sound);
}

void Scene_main_menu::switch_bgp() {
  m_logo.pick();
  // The name is stored first, as make_menu_bgp() takes no argument.
  menu_bgp = bgp::rnd_name();
  m_bgp = make_menu_bgp();
  // Gives the new background a full interval, even when a key or the menu row brought it on early.
  m_bgp_timer.restart();
}

void Scene_main_menu::update(Delta_time dt) {
  // The language, the palette or the pattern may have been changed meanwhile.
  if (kvt::scene_mgr.came_back()) {
    init_menu();
    m_bgp = make_menu_bgp();
  }
  m_menu->update(dt);

  // While switching is off, the timer does not advance and the key is ignored.
  if (autoswith_bgp && (m_bgp_timer.update(dt) > 0 || is_just_pressed(kvt::keycode::next_bgp)))
    switch_bgp();
  m_bgp->update(dt);
}

void Scene_main_menu::draw(Image& dst) {
  m_bgp->draw(dst);
  draw_panel(dst);
  m_logo.draw(dst);
  draw_menu(dst);
  draw_version(dst);
}

void Scene_main_menu::draw_menu(Image& dst) {
  // The picture and its outline are made again only when the text differs. A change that
  // build_text() does not reflect will therefore not show until the text changes too.
  if (utf32 text = m_menu->build_text(); text != m_drawn_text) {
    Image picture(panel.w, panel.h);
    m_menu->draw(picture);
    m_drawn_menu = {std::move(picture), Outlined_layer::Border::thin};
    m_drawn_text = std::move(text);
  }
  m_drawn_menu.draw(dst, menu_pos);
}

void Scene_main_menu::draw_version(Image& dst) const {
  // The label's bottom padding may hang over the edge.
  constexpr Vec nudge{-1, 2};
  const Image& label = m_version.content();
  // A label of 100 by 20 on a 640 by 480 image lands at (539, 462), so its last two rows fall
  // below the edge.
  m_version.draw(dst, Vec{dst.width() - label.width(), dst.height() - label.height()} + nudge);
}
