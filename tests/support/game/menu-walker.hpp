#pragma once
#include <nlohmann/json.hpp>

#include "game/scene/menu-scene.hpp"
#include "game/scene/scene-graphic.hpp"
#include "game/scene/scene-mgr.hpp"
#include "support/game/headless-game.hpp"
#include "util/error.hpp"
#include "util/json-fwd.hpp"
#include "util/unicode.hpp"

/// A `Headless_game` whose menus are worked by the texts of their rows, with the keys alone.
class Menu_walker : public Headless_game {
public:
  template <class Scene_type>
  void open() {
    open_scene<Scene_type>();
    step();
  }

  /// The top scene's menu.
  static const Menu& menu() {
    const Scene& scene = *kvt::scene_mgr.get_current();
    const auto* graphic = dynamic_cast<const Scene_graphic*>(&scene);
    return graphic ? graphic->menu() : dynamic_cast<const Menu_scene&>(scene).menu();
  }

  static Str cur_row() { return utf32_to_8(menu().get_cur_item()->get_text()); }

  static Strs rows() {
    Strs texts;
    for (const auto& item : menu().get_items())
      texts.push_back(utf32_to_8(item->get_text()));
    return texts;
  }

  /// Moves down to the next row that begins with `start` and presses `key` there.
  void choose(Str_view start, kvt::keycode key = kvt::keycode::enable, int times = 1) {
    for (std::size_t left = menu().get_items().size(); !cur_row().starts_with(start); --left) {
      kvt::require(left > 0, "no row \"{}\" in {}", start, scene_name());
      press(kvt::keycode::down);
    }
    press(key, times);
  }

  /// The member of the settings file at a JSON pointer, or null.
  json saved(const Str& pointer) const {
    const json file = json::parse(read_text(install().path() + "build/configs/config.json"));
    return file.value(json::json_pointer(pointer), json());
  }
};
