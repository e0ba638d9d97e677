#pragma once
#include "game/scene/menu-scene.hpp"

/// The way to all settings scenes. Its rows come from "scripts/ui/menu/options.json".
class Scene_options final : public Menu_scene {
public:
  Scene_options();

  void update(Delta_time dt) override;
  Str name() const override { return "options"; }

private:
  void init_menu();
};
