#pragma once
#include "game/scene/menu-scene.hpp"

/// Chooses the HUD, over a picture of the game with the one in use. The choice also reaches a game that is paused.
class Scene_hud_select final : public Menu_scene {
public:
  Scene_hud_select();

  void draw(Image& dst) override;
  Str name() const override { return "HUD select"; }
};
