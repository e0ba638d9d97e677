#pragma once
#include "game/menu/menu.hpp"
#include "game/scene/scene.hpp"

/// The base of a scene that is one menu and is left by the escape key. The subclass sets `m_menu` in its constructor.
class Menu_scene : public Scene {
public:
  void update(Delta_time dt) override;
  void draw(Image& dst) override;

  const Menu& menu() const { return *m_menu; }

protected:
  /// What the escape key does: one pop, unless overridden.
  virtual void on_escape();

  Unique<Menu> m_menu;
};
