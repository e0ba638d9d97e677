#pragma once
#include "game/scene/epge-editor-scene.hpp"

/// Every kind of post-effect that can be made. Choosing one appends it to the chain, and its parameters take this
/// scene's place.
class Scene_epge_list final : public Epge_editor_scene {
public:
  Scene_epge_list();
  Str name() const override { return "EPGE list"; }
};
