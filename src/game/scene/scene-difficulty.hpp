#pragma once
#include "game/scene/menu-scene.hpp"

/// Picks the difficulty, which is normal on every visit, and starts the game or the tutorial.
/// During a game the stack then reads: main menu, difficulty, loading, game.
class Scene_difficulty final : public Menu_scene {
public:
  Scene_difficulty();
  Str name() const override { return "difficulty"; }
};
