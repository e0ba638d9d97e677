/*
 * Holds three menus that live as long as the scene and switches between them. The shared pointers
 * own the menus, while m_cur_menu only points at the one that is updated and drawn. Rows that lead
 * to another menu just redirect that pointer, so no menu is rebuilt and each keeps its state.
 */
#include "game/scene/scene-graphic.hpp"

#include "core/keys.hpp"
#include "core/locale.hpp"
#include "game/menu/advanced-text-menu.hpp"
#include "game/menu/item/preset-item.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/scene/flow-items.hpp"
#include "game/scene/graphic-items.hpp"
#include "game/scene/menu-sounds.hpp"
#include "util/error.hpp"

using namespace graphic_items;

namespace {

// Every menu of this scene is made here, so that all three give the same sounds.
Shared<Menu> make_menu(utf32 title, Menu_items items) {
  auto menu = std::make_shared<Advanced_text_menu>(std::move(title), std::move(items));
  menu->set_select_callback(play_select_sound);
  menu->set_move_callback(play_tick_sound);
  return menu;
}

} // namespace

Scene_graphic::Scene_graphic() {
  init_simple_menu();
  init_detailed_menu();
  init_preset_menu();
  // Has to follow the three builders: before them there is no menu to point at.
  m_cur_menu = m_simple_menu;
}

void Scene_graphic::init_simple_menu() {
  Menu_items items{
      get_palette_item(),
      get_epge_item(),
      make_goto_item("graphic_menu.pressets.name", m_preset_menu),
      get_fullscreen_item(),
      get_resize_type_item(),
      get_vsync_item(),
      get_frame_limit_item(),
      get_disable_frame_limit_item(),
      make_goto_item("graphic_menu.goto_detailed", m_detailed_menu),
      get_epilepsy_item(),
      get_reset_item(),
      make_saving_exit_item(),
  };
  m_simple_menu = make_menu(get_locale_str("graphic_menu.title"), std::move(items));
}

// Has no row for the presets, which are reached from the simple menu.
void Scene_graphic::init_detailed_menu() {
  Menu_items items{
      get_show_fps_item(),
      get_draw_border_item(),
      get_mouse_cursour_item(),
      get_gamma_item(),
      get_palette_item(),
      get_epge_item(),
      get_fullscreen_item(),
      get_resize_type_item(),
      get_vsync_item(),
      get_frame_limit_item(),
      get_disable_frame_limit_item(),
      get_double_buffering_item(),
      get_wait_frame_item(),
      get_cpu_safe_item(),
      get_auto_frame_skip_item(),
      get_frame_skip_item(),
      get_blink_particles_item(),
      get_blur_item(),
      get_motion_blur_item(),
      get_motion_blur_spacing_item(),
      get_light_quality_item(),
      get_heat_distort_mode_item(),
      get_motion_interp_item(),
      get_epilepsy_item(),
      get_reset_item(),
      make_goto_item("common.back", m_simple_menu),
      make_saving_exit_item(),
  };
  m_detailed_menu = make_menu(U"Расширенные настройки графики", std::move(items));
}

void Scene_graphic::init_preset_menu() {
  Menu_items items{get_preset_list(), make_goto_item("common.back", m_simple_menu), make_saving_exit_item()};
  m_preset_menu = make_menu(get_locale_str("graphic_menu.pressets.name"), std::move(items));
}

Shared<Menu_item> Scene_graphic::make_goto_item(const Str& key, const Shared<Menu>& target) {
  // The member is captured by reference and read when the row is chosen. While the simple menu is
  // being built, the other two are still null, so a copy would stay null. Copies of pointers
  // already set would make the menus own one another and never be freed. For this reason `target`
  // must be a member of the scene, not a temporary.
  return make_action_item(key, [this, &target] { m_cur_menu = target; });
}

Shared<Menu> Scene_graphic::cur_menu() const {
  // The weak pointer is empty if no menu was set or its owner has let go, and require() stops that
  // from being dereferenced.
  Shared<Menu> menu = m_cur_menu.lock();
  kvt::require(menu != nullptr, "menu ptr error");
  return menu;
}

void Scene_graphic::update(Delta_time dt) {
  if (is_just_pressed(kvt::keycode::escape))
    close_scene_and_save();
  // A row may change m_cur_menu during this call. The returned pointer keeps the running menu
  // alive, and the new one shows from the next draw.
  cur_menu()->update(dt);
}

void Scene_graphic::draw(Image& dst) {
  cur_menu()->draw(dst);
}
