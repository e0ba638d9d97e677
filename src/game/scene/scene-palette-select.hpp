#pragma once
#include "game/scene/glass-ball.hpp"
#include "game/scene/menu-scene.hpp"

/// Chooses the palette while showing it on a test image, a bouncing ball and a strip of all its colours.
class Scene_palette_select final : public Menu_scene {
public:
  Scene_palette_select();

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "palette select"; }

private:
  void init_menu();
  void reset();

  Glass_ball m_ball;
  bool m_show_ball = true;
  bool m_menu_hidden = false; ///< a hidden menu still takes the keys
  bool m_need_refresh = false;
  Timer m_reveal_timer{0.25}; ///< keys are looked at only this often, so the one that hid the menu can be let go
};
