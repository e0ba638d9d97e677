/*
 * Walks a headless game through its menus, levels, background patterns and sounds, so that their
 * code and resources are used at least once. Nothing is compared here: a tour counts as passed
 * when it returns without a crash or an error. The tours that open scenes go back to the main menu
 * at the end, so the next one starts from there. fight_every_kind needs a level that is already
 * running, which tour_levels starts for it.
 */
#include "tours.hpp"

#include <thread>

#include "core/debug-switches.hpp"
#include "core/timing.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "engine/sound/sound-mgr.hpp"
#include "game/bgp/registry.hpp"
#include "game/cmd/cmd.hpp"
#include "game/cmd/world-access.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/level/space-background.hpp"
#include "game/scene/scene-bgp-select.hpp"
#include "game/scene/scene-difficulty.hpp"
#include "game/scene/scene-dummy.hpp"
#include "game/scene/scene-epge-list.hpp"
#include "game/scene/scene-epge.hpp"
#include "game/scene/scene-game-options.hpp"
#include "game/scene/scene-game-pause.hpp"
#include "game/scene/scene-game.hpp"
#include "game/scene/scene-gameover.hpp"
#include "game/scene/scene-gamma.hpp"
#include "game/scene/scene-graphic.hpp"
#include "game/scene/scene-hud-select.hpp"
#include "game/scene/scene-input.hpp"
#include "game/scene/scene-loading.hpp"
#include "game/scene/scene-locale.hpp"
#include "game/scene/scene-mgr.hpp"
#include "game/scene/scene-nickname.hpp"
#include "game/scene/scene-options.hpp"
#include "game/scene/scene-palette-select.hpp"
#include "game/util/resource-folder.hpp"
#include "util/error.hpp"

using kvt::keycode;

namespace {

constexpr int steps_per_frame = 60;

void open_loading_scene() {
  // Scene_loading wants a callable, here an empty one, so it gets a plain function that fits in
  // the list of tour_menus.
  kvt::scene_mgr.add(std::make_shared<Scene_loading>([] {}));
}

void return_to_main_menu(Headless_game& game) {
  kvt::scene_mgr.unwind(kvt::scene_mgr.scenes().size());
  game.step();
  game.draw();
}

void start_level(Headless_game& game, bool tutorial) {
  kvt::scene_mgr.add(std::make_shared<Scene_game>(tutorial));
  game.step(2);
  game.draw();
}

} // namespace

void draw_space_background() {
  Space_background background;
  background.show_stars();
  background.show_galaxy_1();
  background.show_galaxy_2();
  background.show_galaxy_3();
  for (const Seconds time : {0, 20, 60}) {
    background.update({100, 0}, time);
    background.draw(*graphic::canvas);
  }
}

void fight_every_kind(Headless_game& game) {
  // Split into two halves of 2.75 seconds: the first only shoots, the second also holds focus and
  // left.
  constexpr Seconds slowest_enemy_shoots = 5.5;
  for (const Str& kind : entity_kinds())
    if (!kind.starts_with("player"))
      g_cmd.exec(fmt::format("spawn \"{}\" r 90", kind));
  kvt::debug_hitboxes = true;
  game.hold(keycode::shoot);
  game.run_for(slowest_enemy_shoots / 2, steps_per_frame);
  game.hold(keycode::focus);
  game.hold(keycode::left);
  game.run_for(slowest_enemy_shoots / 2, steps_per_frame);
  release_all_keys();
  // The manager may be gone after the fight. Its list is copied, so that the loop does not depend
  // on what a death does to the list.
  if (kvt::entity_mgr)
    for (Entity* entity : std::vector(kvt::entity_mgr->entities()))
      entity->kill();
  game.run_for(0.5, steps_per_frame / 2);
}

void tour_menus(Headless_game& game) {
  game.draw();
  for (const auto open :
       {open_scene<Scene_options>, open_scene<Scene_graphic>, open_scene<Scene_gamma>, open_scene<Scene_palette_select>,
        open_scene<Scene_epge>, open_scene<Scene_epge_list>, open_scene<Scene_input>, open_scene<Scene_hud_select>,
        open_scene<Scene_game_options>, open_scene<Scene_nickname>, open_scene<Scene_locale_select>,
        open_scene<Scene_bgp_select>, open_scene<Scene_difficulty>, open_loading_scene, open_scene<Scene_game_pause>,
        open_scene<Scene_gameover>, open_scene<Scene_dummy>}) {
    open();
    game.step();
    game.draw();
    // The value is turned before the cursor moves down, so the first row gets its turn too. Even
    // rows go right, odd rows left.
    for (int row = 0; row < 8; ++row) {
      game.press(row % 2 == 0 ? keycode::right : keycode::left);
      game.press(keycode::down);
    }
    game.draw();
    // Each scene is taken off before the next opens, so they do not pile up.
    kvt::scene_mgr.unwind(1);
  }
  return_to_main_menu(game);
}

void tour_levels(Headless_game& game) {
  start_level(game, /*tutorial=*/true);
  return_to_main_menu(game);
  draw_space_background();
  start_level(game, /*tutorial=*/false);
  fight_every_kind(game);
  return_to_main_menu(game);
}

void tour_patterns(Headless_game&) {
  for (const Str& name : bgp::get_list()) {
    const auto pattern = bgp::make(name);
    pattern->update(kvt::target_update_time);
    pattern->draw(*graphic::canvas);
  }
}

void tour_sounds(Headless_game&) {
  // Drops the part up to the first slash: "audio/a/b" gives "a/b". Without a slash, npos + 1 wraps
  // to 0 and the whole name stays.
  for (const Str& name : get_res_files_in("audio/"))
    kvt::sound_mgr->play(name.substr(name.find('/') + 1), {}, {}, 1, /*loop=*/true);
  // The sound thread decodes the later packets.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
}
