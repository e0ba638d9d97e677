/*
 * Builds a menu whose rows read and write program-wide state directly, so a change needs no
 * separate step to apply it. Plain switches are bound by reference, while invulnerability,
 * stepping and the update rate go through setters that do more than store a value. The scene has
 * its own update in place of the base one, so that a second key can close it.
 */
#include "game/scene/scene-debug.hpp"

#include <algorithm>

#include "core/debug-switches.hpp"
#include "core/graphic-settings.hpp"
#include "core/keys.hpp"
#include "core/timing.hpp"
#include "game/entity/player/player.hpp"
#include "game/menu/item/bool-item.hpp"
#include "game/menu/item/number-item.hpp"
#include "game/menu/text-menu.hpp"
#include "game/scene/flow-items.hpp"
#include "game/scene/scene-mgr.hpp"

namespace {

constexpr Vec menu_pos{20, 30};
constexpr int min_ups = 10;
constexpr int max_ups = 1000;
constexpr int ups_step = 10;

// Both callbacks keep a reference to the flag, so it must outlive the menu item.
Shared<Menu_item> make_flag_item(utf32 label, bool& flag) {
  return std::make_shared<Menu_bool_item>(
      std::move(label), [&flag] { return flag; }, [&flag](bool value) { flag = value; });
}

// One of the two flags is enough to read, as set_invulnerable writes both together. Without a
// player the row shows false.
bool is_invulnerable() {
  const Player* player = find_player();
  return player && player->m_status.ignore_enemy;
}

// The player is looked up on every call, so no pointer is kept that could go stale. Without a
// player the change is dropped.
void set_invulnerable(bool enable) {
  if (Player* player = find_player())
    player->m_status.ignore_enemy = player->m_status.ignore_bullet = enable;
}

/// Closes the scene, so that the one below runs on in the chosen mode.
void set_step_by_step(bool enable) {
  kvt::step_by_step = enable;
  close_scene();
}

Shared<Menu_item> make_tick_rate_item() {
  // The limits are applied here, on the way in: a request for 0 becomes 10, and one for 1010
  // becomes 1000.
  const auto set = [](int ups) { kvt::set_target_ups(std::clamp(ups, min_ups, max_ups)); };
  return std::make_shared<Menu_int_item>(
      U"тикрейт", [] { return kvt::target_ups; }, set, ups_step);
}

} // namespace

Scene_debug::Scene_debug() {
  // The labels are padded so that the values line up.
  Menu_items items{
      make_flag_item(U"Задержки    ", graphic::show_fps),
      make_flag_item(U"Графики     ", kvt::debug_graphs),
      make_flag_item(U"Память      ", kvt::debug_memory),
      std::make_shared<Menu_bool_item>(U"Неуязвимость", is_invulnerable, set_invulnerable),
      std::make_shared<Menu_bool_item>(
          U"Пошаговый   ", [] { return kvt::step_by_step; }, set_step_by_step),
      make_flag_item(U"Хитбоксы    ", kvt::debug_hitboxes),
      make_flag_item(U"Сетка       ", kvt::debug_grid),
      make_flag_item(U"Ввод        ", kvt::debug_input),
      make_flag_item(U"Жизни       ", kvt::debug_lives),
      make_flag_item(U"Корды       ", kvt::debug_coords),
      make_flag_item(U"Объекты     ", kvt::debug_objects),
      make_flag_item(U"Уровень     ", kvt::debug_level),
      make_flag_item(U"Лаги тика   ", kvt::debug_tick_lags),
      make_flag_item(U"Лаги рендера", kvt::debug_render_lags),
      make_tick_rate_item(),
      make_exit_item(),
  };
  // Padding with spaces lines the values up only when all characters are equally wide, hence the
  // monospaced font.
  m_menu = std::make_unique<Text_menu>(std::move(items), menu_pos, Text_menu::Style{.mono_font = true});
}

void Scene_debug::update(Delta_time dt) {
  // One condition for both keys means that pressing them together still closes just one scene.
  if (is_just_pressed(kvt::keycode::escape) || is_just_pressed(kvt::keycode::debug))
    close_scene();
  m_menu->update(dt);
}

void Scene_debug::draw(Image& dst) {
  dst.fill(pal8::black);
  m_menu->draw(dst);
}
