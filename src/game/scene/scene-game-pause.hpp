#pragma once
#include "game/scene/menu-scene.hpp"

/// The menu over a running game. Every sound is paused until the player goes on.
class Scene_game_pause final : public Menu_scene {
public:
  Scene_game_pause();

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "game pause"; }

private:
  void init_menu();
  void on_escape() override;
};
