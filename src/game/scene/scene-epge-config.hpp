#pragma once
#include "engine/graphic/epge/epge.hpp"
#include "game/scene/epge-editor-scene.hpp"

/// Tunes one post-effect, moves it along the chain or removes it.
/// The scene only watches the effect, and leaves when something else destroys it.
class Scene_epge_config final : public Epge_editor_scene {
public:
  explicit Scene_epge_config(const Shared<epge::Base>& effect);

  void update(Delta_time dt) override;
  Str name() const override { return "EPGE config"; }

private:
  Shared<Menu_item> make_move_item(const Str& key, int offset);
  /// Swaps the effect with the one `offset` places later, if there is one.
  void move(int offset);
  void remove();

  std::weak_ptr<epge::Base> m_epge;
};
