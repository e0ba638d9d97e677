#pragma once
#include "game/scene/menu-scene.hpp"

/// Shows the key bindings. Choosing a row binds the next key that is pressed, whichever that is.
/// The last two rows save the settings; escape leaves without doing so.
class Scene_input final : public Menu_scene {
public:
  Scene_input();

  void draw(Image& dst) override;
  Str name() const override { return "input"; }
};
