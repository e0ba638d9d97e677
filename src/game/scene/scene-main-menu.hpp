#pragma once
#include "game/bgp/bgp.hpp"
#include "game/menu/text-menu.hpp"
#include "game/scene/main-logo.hpp"
#include "game/scene/scene.hpp"
#include "game/util/outlined-layer.hpp"
#include "util/timer.hpp"

/// The bottom scene: a logo and the main menu on a frosted panel over an animated pattern. The program ends when it is
/// popped.
class Scene_main_menu final : public Scene {
public:
  /// Throws when the logo list is unreadable or empty.
  Scene_main_menu();

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "main menu"; }

  const Menu& menu() const { return *m_menu; }

private:
  static constexpr Seconds bgp_period = 50;

  void init_menu();
  void switch_bgp();
  void draw_menu(Image& dst);
  void draw_version(Image& dst) const;

  Unique<Text_menu> m_menu;
  Main_logo m_logo;
  Timer m_bgp_timer{bgp_period};
  Shared<bgp::Bgp> m_bgp;
  Outlined_layer m_version;

  // Outlining is dear, so the menu is drawn anew only when its text has changed.
  utf32 m_drawn_text;
  Outlined_layer m_drawn_menu;
};
