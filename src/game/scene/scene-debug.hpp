#pragma once
#include "game/scene/menu-scene.hpp"

/// The developer's switchboard: the debug switches, invulnerability and the update rate. Its labels are not translated.
class Scene_debug final : public Menu_scene {
public:
  Scene_debug();

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "debug"; }
};
