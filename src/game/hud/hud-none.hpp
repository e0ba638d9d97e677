#pragma once
#include "game/hud/hud.hpp"

/// No HUD at all.
class Hud_none final : public Hud {
public:
  void draw(Image&) const override {}
};
