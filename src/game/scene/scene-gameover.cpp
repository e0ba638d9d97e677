/*
 * Builds the menu shown after a game ends and silences the sounds. Both ways out count scenes on
 * the stack: trying again unwinds to the difficulty menu, and leaving goes one scene further.
 */
#include "game/scene/scene-gameover.hpp"

#include "core/game-settings.hpp"
#include "core/locale.hpp"
#include "engine/sound/sound-mgr.hpp"
#include "game/menu/advanced-text-menu.hpp"
#include "game/menu/item/bool-item.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/scene/scene-game.hpp"
#include "game/scene/scene-loading.hpp"
#include "game/scene/scene-mgr.hpp"
#include "game/util/palette-list.hpp"
#include "util/log.hpp"
#include "util/random.hpp"

namespace {

constexpr unsigned scenes_above_difficulty = 3; // loading, game, game over
constexpr int taunting_exit_rows = 26;
constexpr real secret_level_chance = 1.f / 6;

bool on_easy() {
  return kvt::difficulty == Difficulty::easy;
}

void try_again() {
  kvt::scene_mgr.unwind(scenes_above_difficulty);
  // The loading scene goes on top of the difficulty menu and then pushes the game, so the stack is
  // as deep as before and the constant still holds at the next game over.
  kvt::scene_mgr.add(std::make_shared<Scene_loading>(push_new_game_scene));
}

// Switching on picks a palette at once instead of waiting for the next death; switching off keeps
// the palette in use.
void set_rnd_pal_after_death(bool on) {
  if (on)
    set_random_palette();
  rnd_pal_after_death = on;
}

void leave_to_main_menu() {
  if (!on_easy() && rand_real(0, 1) <= secret_level_chance)
    log_info("вам повезло зайти в секретный уровень, но он ещё не реализован!");
  kvt::scene_mgr.unwind(scenes_above_difficulty + 1);
}

} // namespace

Scene_gameover::Scene_gameover() {
  Menu_items items{
      make_action_item("gameover.try_again", try_again),
      make_switch_item("game_opts.rnd_pal.title_after_death", "game_opts.rnd_pal.desc", rnd_pal_after_death,
                       set_rnd_pal_after_death),
  };
  // One exit row on easy, 1 + 26 = 27 on the other difficulties. They all do the same.
  const int exit_rows = 1 + (on_easy() ? 0 : taunting_exit_rows);
  for (int row = 0; row < exit_rows; ++row)
    items.push_back(make_action_item("common.exit", leave_to_main_menu));
  m_menu = std::make_unique<Advanced_text_menu>(get_locale_str("gameover.title"), std::move(items));

  if (rnd_pal_after_death)
    set_random_palette();
  kvt::sound_mgr->remove_all();
}
