#pragma once
#include "game/scene/scene.hpp"
#include "game/util/text-editor.hpp"

/// Lets the player type `kvt::nickname`. Enter keeps the text and escape drops it.
class Scene_nickname final : public Scene {
public:
  Scene_nickname();
  ~Scene_nickname() override;

  void update(Delta_time dt) override;
  void draw(Image& dst) override;
  Str name() const override { return "nickname"; }

private:
  Text_editor m_editor;
};
