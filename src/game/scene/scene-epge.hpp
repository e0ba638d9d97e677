#pragma once
#include "engine/graphic/epge/epge.hpp"
#include "game/scene/epge-editor-scene.hpp"

/// The chain of post-effects, in the order in which they are applied. Leaving it saves the settings.
class Scene_epge final : public Epge_editor_scene {
public:
  Scene_epge();

  void update(Delta_time dt) override;
  Str name() const override { return "EPGE"; }

private:
  void on_escape() override;
  void init_menu();
  void reset();
  /// False after the chain has changed under the menu, as a reload of the settings does.
  bool lists_the_chain() const;

  std::vector<std::weak_ptr<epge::Base>> m_listed;
  bool m_need_refresh = false;
};
