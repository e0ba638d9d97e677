#pragma once
#include "game/scene/scene.hpp"

class Game_world;

/// The scene in which the game is played: one level, the tutorial or space.
///
/// It builds the program-wide game objects (`kvt::entity_mgr`, `level_mgr`, `camera`, `effect_mgr`,
/// `debug_layer`, `hud`, `replay`) and reseeds the random numbers from the clock; the level itself is made
/// by the first update. There is one world at a time: a scene made over another takes the objects over,
/// and the older scene leaves the stack when it is on top again.
class Scene_game final : public Scene {
public:
  explicit Scene_game(bool start_tutorial);
  ~Scene_game() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "game"; }

private:
  Unique<Game_world> m_world;
};

/// Queues a new normal game, which records its replay.
void push_new_game_scene();
