/*
 * Offers two ways to start, each of which puts a loading scene on top and leaves the actual start
 * to a function passed to it. The chosen difficulty travels through the global `kvt::difficulty`,
 * not through those functions. The constructor resets it before the menu is built.
 */
#include "game/scene/scene-difficulty.hpp"

#include "core/game-settings.hpp"
#include "core/locale.hpp"
#include "game/menu/advanced-text-menu.hpp"
#include "game/menu/item/list-item.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/scene/flow-items.hpp"
#include "game/scene/scene-game.hpp"
#include "game/scene/scene-loading.hpp"
#include "game/scene/scene-mgr.hpp"

namespace {

// With the flag cleared, the next visit lists the normal start first.
void start_normal_game() {
  need_tutorial = false;
  push_new_game_scene();
}

void start_tutorial() {
  kvt::replay_read_mode = false;
  kvt::scene_mgr.add(std::make_shared<Scene_game>(true));
}

// The start function takes no arguments and is called from the loading scene, so whatever it needs
// must be in global state.
Shared<Menu_item> make_start_item(const Str& key, void (*start)()) {
  return make_action_item(key, [start] { kvt::scene_mgr.add(std::make_shared<Scene_loading>(start)); });
}

Shared<Menu_item> make_difficulty_item() {
  const auto choice = [](const Str& name, Difficulty difficulty) {
    return make_choice("difficulty_select.difficulty." + name, "difficulty_select.description.difficulty." + name,
                       [difficulty] { kvt::difficulty = difficulty; });
  };
  Menu_list_item::Items choices{
      choice("easy", Difficulty::easy),
      choice("normal", Difficulty::normal),
      choice("hardcore", Difficulty::hardcore),
  };
  // The difficulty's numeric value serves as the index of the current row, so the choices above
  // must stand in the order of the enum's values.
  return std::make_shared<Menu_list_item>(get_locale_str("difficulty_select.difficulty.title"), std::move(choices),
                                          [] { return static_cast<std::size_t>(kvt::difficulty); });
}

} // namespace

Scene_difficulty::Scene_difficulty() {
  kvt::difficulty = Difficulty::normal;

  Menu_items items{
      make_start_item("difficulty_select.start", start_normal_game),
      make_start_item("difficulty_select.start_tutorial", start_tutorial),
      make_difficulty_item(),
      make_exit_item(),
  };
  // Puts the tutorial in the first row while it is still needed. The swap has to happen before the
  // items are moved into the menu.
  if (need_tutorial)
    std::swap(items[0], items[1]);
  m_menu = std::make_unique<Advanced_text_menu>(get_locale_str("difficulty_select.title"), std::move(items));
}
