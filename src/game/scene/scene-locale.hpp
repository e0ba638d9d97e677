#pragma once
#include "game/scene/menu-scene.hpp"

/// Lists the translations among the resources and loads the one that the player picks.
class Scene_locale_select final : public Menu_scene {
public:
  Scene_locale_select();
  Str name() const override { return "locale select"; }
};
