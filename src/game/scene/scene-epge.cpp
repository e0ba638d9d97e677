/*
 * Shows the global effect chain as menu rows and rebuilds them when they no longer match it. Each
 * update compares the chain with the weak pointers remembered at the last build.
 */
#include "game/scene/scene-epge.hpp"

#include <algorithm>

#include "core/graphic-settings.hpp"
#include "core/locale.hpp"
#include "engine/graphic/epge/epge-chain.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/scene/flow-items.hpp"
#include "game/scene/scene-epge-config.hpp"
#include "game/scene/scene-epge-list.hpp"
#include "game/scene/scene-mgr.hpp"

namespace {

Shared<Menu_item> make_effect_item(const Shared<epge::Base>& effect) {
  // The row must not own its effect, or one removed from the chain would live on in the menu; once
  // it is gone, choosing the row does nothing.
  const auto edit = [watched = std::weak_ptr(effect)] {
    if (const auto alive = watched.lock())
      kvt::scene_mgr.add(std::make_shared<Scene_epge_config>(alive));
  };
  return std::make_shared<Menu_text_item>(effect->title(), edit, nullptr, effect->desc());
}

} // namespace

Scene_epge::Scene_epge() {
  init_menu();
}

void Scene_epge::init_menu() {
  Menu_items items{make_action_item("epge.add_new", open_scene<Scene_epge_list>)};
  if (!graphic::epges.empty())
    items.push_back(make_separator());
  for (const auto& effect : graphic::epges)
    items.push_back(make_effect_item(effect));
  items.push_back(make_separator());

  const Menu_items last_items{make_action_item("common.reset", [this] { reset(); }), make_saving_exit_item()};
  set_menu(get_locale_str("epge.title"), std::move(items), last_items);
  m_listed.assign(graphic::epges.begin(), graphic::epges.end());
  m_need_refresh = false;
}

void Scene_epge::reset() {
  graphic::epges.clear();
  test_image_path = default_test_image_path;
  // This runs from a row of the menu itself, so the rebuild is left to the next update.
  m_need_refresh = true;
}

bool Scene_epge::lists_the_chain() const {
  // Compares identity and order: a swap, an addition or a removal gives false, and a destroyed
  // effect locks to null.
  return std::ranges::equal(m_listed, graphic::epges, {}, &std::weak_ptr<epge::Base>::lock);
}

void Scene_epge::update(Delta_time dt) {
  if (kvt::scene_mgr.came_back() || m_need_refresh || !lists_the_chain())
    init_menu();
  Epge_editor_scene::update(dt);
}

void Scene_epge::on_escape() {
  close_scene_and_save();
}
