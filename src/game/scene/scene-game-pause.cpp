/*
 * Halts the sounds when the pause opens and offers the ways out of it. Continuing closes the scene
 * and resumes the sounds, while leaving for the main menu unwinds the scene stack and drops the
 * replay.
 */
#include "game/scene/scene-game-pause.hpp"

#include "core/hooks.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/sound/sound-mgr.hpp"
#include "game/menu/item/palette-item.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/menu/text-menu.hpp"
#include "game/scene/scene-mgr.hpp"
#include "game/scene/scene-options.hpp"
#include "game/util/replay.hpp"

namespace {

constexpr Veci title_pos{30, 40};
constexpr Vec menu_pos{60, 80};

void resume_game() {
  close_scene();
  kvt::sound_mgr->resume_all();
}

void leave_to_main_menu() {
  // Must equal the number of scenes that lie over the main menu at this point; one more scene in
  // that path means raising it.
  constexpr unsigned scenes_above_main_menu = 4; // difficulty, loading, game, pause
  kvt::scene_mgr.unwind(scenes_above_main_menu);
  kvt::replay.reset();
}

} // namespace

Scene_game_pause::Scene_game_pause() {
  init_menu();
  kvt::sound_mgr->stop_all();
}

void Scene_game_pause::init_menu() {
  Menu_items items{
      make_action_item("common.continue", resume_game),
      make_action_item("options.title", open_scene<Scene_options>),
      make_action_item("pause.screenshot", [] { kvt::make_screenshot(); }),
      get_palette_list(),
      make_action_item("pause.main_menu", leave_to_main_menu),
      make_action_item("pause.game_exit", [] { kvt::soft_exit(); }),
  };
  m_menu = std::make_unique<Text_menu>(std::move(items), menu_pos);
}

void Scene_game_pause::update(Delta_time dt) {
  // The language or the palette may have been changed in the options.
  if (kvt::scene_mgr.came_back()) {
    // The new menu knows nothing of the old cursor. The rows are built in a fixed order, so the
    // same index finds the same row.
    const std::size_t cursor = m_menu->get_cur_item_id();
    init_menu();
    m_menu->set_cur_item_id(cursor);
  }
  Menu_scene::update(dt);
}

void Scene_game_pause::draw(Image& dst) {
  dst.fill(pal8::black);
  m_menu->draw(dst);
  graphic::font->draw(dst, title_pos, U"Заглушка паузы игры", blend_max);
}

// Goes the same way as the continue row, since merely closing the scene would leave the sounds
// halted.
void Scene_game_pause::on_escape() {
  resume_game();
}
