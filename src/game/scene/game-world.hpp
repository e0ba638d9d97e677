#pragma once
#include "game/level/level.hpp"

/// Builds the program-wide objects of one game and, unless a newer world has taken them over, releases them again.
/// `kvt::hud` alone stays behind.
class Game_world {
public:
  /// Loads the animations and the entity kinds. If that throws, no world is left.
  explicit Game_world(const Level_maker& level);
  ~Game_world();
  Game_world(const Game_world&) = delete;
  Game_world& operator=(const Game_world&) = delete;

  /// Whether the program-wide objects are still this world's.
  bool is_current() const;
};
