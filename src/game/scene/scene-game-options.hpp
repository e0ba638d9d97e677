#pragma once
#include "game/scene/menu-scene.hpp"

/// The nickname, the palette change after death, the collider optimiser and the process priority.
class Scene_game_options final : public Menu_scene {
public:
  Scene_game_options();
  Str name() const override { return "game options"; }
};
