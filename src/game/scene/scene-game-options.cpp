/*
 * Builds the game options menu once, in the constructor. The rows work on global settings, so the
 * scene keeps no copy of any value and has nothing to apply when it closes.
 */
#include "game/scene/scene-game-options.hpp"

#include "core/game-settings.hpp"
#include "core/locale.hpp"
#include "game/menu/advanced-text-menu.hpp"
#include "game/menu/item/bool-item.hpp"
#include "game/menu/item/list-item.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/scene/flow-items.hpp"
#include "game/scene/scene-mgr.hpp"
#include "game/scene/scene-nickname.hpp"

namespace {

Shared<Menu_item> priority_menu_item() {
  const auto choice = [](const Str& name, Priority level) {
    const Str key = "game_opts.priority." + name;
    return make_choice(key, key + "_desc", [level] {
      // The variable is what the list reads back to find the current choice; the call hands the
      // same level on to be applied.
      priority = level;
      set_priority(level);
    });
  };
  Menu_list_item::Items choices{
      choice("low", Priority::low),
      choice("normal", Priority::normal),
      choice("high", Priority::high),
      choice("realtime", Priority::realtime),
  };
  // The current priority is cast straight to a row index, so the choices above must stay in the
  // numeric order of the Priority values, and a new level needs its row in the matching place.
  return std::make_shared<Menu_list_item>(get_locale_str("game_opts.priority.title"), std::move(choices),
                                          [] { return static_cast<std::size_t>(priority); });
}

} // namespace

Scene_game_options::Scene_game_options() {
  Menu_items items{
      make_action_item("nickname.title", open_scene<Scene_nickname>),
      make_switch_item("game_opts.rnd_pal.title", "game_opts.rnd_pal.desc", rnd_pal_after_death),
      make_switch_item("game_opts.collider_autoopt.title", "game_opts.collider_autoopt.desc", collider_autoopt),
      priority_menu_item(),
      make_exit_item(),
  };
  m_menu = std::make_unique<Advanced_text_menu>(get_locale_str("game_opts.title"), std::move(items));
}
