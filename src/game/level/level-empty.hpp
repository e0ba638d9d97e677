#pragma once
#include "game/level/level.hpp"

/// A red screen without player or enemies: a stage for the console.
class Level_empty final : public Level {
public:
  Level_empty();
  void draw_bg(Image& dst) const override;
  Str name() const override { return "Empty"; }
};
