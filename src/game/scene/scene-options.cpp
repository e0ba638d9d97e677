/*
 * Ties action names to functions that queue the push of a settings scene, and hands them to the
 * menu built from a JSON file. The menu is built in the constructor and again whenever a pop
 * brings this scene back to the top.
 */
#include "game/scene/scene-options.hpp"

#include <nlohmann/json.hpp>

#include "core/resources.hpp"
#include "game/scene/menu-from-json.hpp"
#include "game/scene/scene-bgp-select.hpp"
#include "game/scene/scene-game-options.hpp"
#include "game/scene/scene-graphic.hpp"
#include "game/scene/scene-hud-select.hpp"
#include "game/scene/scene-input.hpp"
#include "game/scene/scene-mgr.hpp"

Scene_options::Scene_options() {
  init_menu();
}

void Scene_options::init_menu() {
  const Action_table actions{
      {"graphic_opts", open_scene<Scene_graphic>},  {"hud_opts", open_scene<Scene_hud_select>},
      {"input_opts", open_scene<Scene_input>},      {"game_opts", open_scene<Scene_game_options>},
      {"bgp_select", open_scene<Scene_bgp_select>},
  };
  m_menu = menu_from_json(load_json_res("scripts/ui/menu/options.json"), actions);
}

void Scene_options::update(Delta_time dt) {
  // The language may have been changed meanwhile.
  if (kvt::scene_mgr.came_back())
    init_menu();
  // Runs after the rebuild, so this step already works on the new menu.
  Menu_scene::update(dt);
}
