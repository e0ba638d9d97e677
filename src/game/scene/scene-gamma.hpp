#pragma once
#include "engine/graphic/sprite/sprite.hpp"
#include "game/scene/menu-scene.hpp"

/// Sets the monitor's gamma against a test picture. So that the picture is always judged alike, the game runs in a
/// window and in the default palette for as long as the scene exists.
class Scene_gamma final : public Menu_scene {
public:
  Scene_gamma();
  ~Scene_gamma() override;

  void draw(Image& dst) override;
  Str name() const override { return "gamma"; }

private:
  Shared<Sprite> m_test_image; ///< null when the picture is missing
  bool m_saved_fullscreen;
  Str m_saved_palette;
};
