#pragma once
#include "core/image-fwd.hpp"
#include "util/types.hpp"

/// The strip at the bottom of the game screen with the ship's hit points, energy and score.
/// Without a player a HUD neither draws nor acts.
class Hud {
public:
  virtual ~Hud() = default;
  virtual void draw(Image& dst) const = 0;
  /// Runs before the entities move. Some HUDs are solid and push the ship out of their text here.
  virtual void update(Delta_time) {}
};

namespace kvt {
/// The HUD that the game scene draws. It outlives the scene, and the settings may replace it at any time.
inline Unique<Hud> hud;
} // namespace kvt
