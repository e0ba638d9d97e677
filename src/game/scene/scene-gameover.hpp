#pragma once
#include "game/scene/menu-scene.hpp"

/// The menu over a finished game: play again or go to the main menu. Making it ends every sound.
class Scene_gameover final : public Menu_scene {
public:
  Scene_gameover();
  Str name() const override { return "game over"; }

private:
  /// There is no game to go back to.
  void on_escape() override {}
};
