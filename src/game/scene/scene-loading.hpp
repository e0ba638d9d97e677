#pragma once
#include <functional>

#include "engine/graphic/sprite/sprite.hpp"
#include "game/scene/scene.hpp"
#include "game/util/outlined-layer.hpp"

/// Shows a random loading picture, and runs a slow action only once that picture has been drawn. It stays under
/// whatever the action pushes, and removes itself a few steps after it is on top again.
class Scene_loading final : public Scene {
public:
  explicit Scene_loading(std::function<void()> action);

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "loading"; }

private:
  std::function<void()> m_action;
  Shared<Sprite> m_picture; ///< null when there is none to show
  Outlined_layer m_caption;
  bool m_drawn = false;
  bool m_action_done = false;
  int m_countdown = 10; ///< update steps to stay after the action
};
