/*
 * The menu is still updated in the step in which escape asks to close the scene.
 */
#include "game/scene/menu-scene.hpp"

#include "core/keys.hpp"
#include "game/scene/scene-mgr.hpp"

void Menu_scene::update(Delta_time dt) {
  if (is_just_pressed(kvt::keycode::escape))
    on_escape();
  m_menu->update(dt);
}

void Menu_scene::draw(Image& dst) {
  m_menu->draw(dst);
}

void Menu_scene::on_escape() {
  close_scene();
}
