#pragma once
#include "game/menu/menu.hpp"
#include "game/scene/scene.hpp"

/// The graphics settings: a simple menu, a detailed one and the presets. One shows at a time, and each keeps its cursor
/// meanwhile. Leaving the scene saves the settings.
class Scene_graphic final : public Scene {
public:
  Scene_graphic();

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "graphic"; }

  /// The menu that shows.
  const Menu& menu() const { return *cur_menu(); }

private:
  void init_simple_menu();
  void init_detailed_menu();
  void init_preset_menu();
  /// A row that shows `target`, one of the members below.
  Shared<Menu_item> make_goto_item(const Str& key, const Shared<Menu>& target);
  Shared<Menu> cur_menu() const;

  Shared<Menu> m_simple_menu;
  Shared<Menu> m_detailed_menu;
  Shared<Menu> m_preset_menu;
  std::weak_ptr<Menu> m_cur_menu;
};
