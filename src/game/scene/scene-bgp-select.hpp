#pragma once
#include "game/bgp/bgp.hpp"
#include "game/menu/menu.hpp"
#include "game/scene/scene.hpp"
#include "util/timer.hpp"

/// Chooses the background pattern of the menus, or the random mode. Moving the cursor applies the row under it, and the
/// menu hides while the player only watches.
class Scene_bgp_select final : public Scene {
public:
  Scene_bgp_select();

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "BGP select"; }

  const Menu& menu() const { return *m_menu; }

private:
  static constexpr Seconds hide_delay = 6;

  Menu_items _get_items(const Strs& patterns);
  void choose(const Str& pattern, bool autoswitch);
  void update_hiding(Delta_time dt);

  Shared<bgp::Bgp> m_bgp;
  Unique<Menu> m_menu;
  Timer m_hide_timer{hide_delay};
  bool m_hide_menu = false;
  bool m_leaving = false; ///< the keys and the back row may all ask to leave in one step; that is one pop
};
