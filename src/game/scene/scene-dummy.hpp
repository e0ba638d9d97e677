#pragma once
#include "game/scene/scene.hpp"

/// The graphics engine's test card under a dark pane. Up and down change the pane's alpha; left resets it.
class Scene_dummy final : public Scene {
public:
  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "Scene_dummy"; }

private:
  static constexpr int default_alpha = 128;

  int m_alpha = default_alpha; ///< not clamped, so that the card shows how drawing treats any value
};
