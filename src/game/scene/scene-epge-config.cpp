/*
 * Edits one effect and its place in the chain `graphic::epges`. The scene refers to the effect
 * weakly and finds it in the chain by pointer each time, so it copes with the chain changing in
 * the meantime.
 */
#include "game/scene/scene-epge-config.hpp"

#include <algorithm>

#include "core/locale.hpp"
#include "engine/graphic/epge/epge-chain.hpp"
#include "game/menu/item/epge-item.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/scene/flow-items.hpp"
#include "game/scene/scene-mgr.hpp"

Scene_epge_config::Scene_epge_config(const Shared<epge::Base>& effect) : m_epge(effect) {
  Menu_items items;
  for (const auto& param : effect->params())
    items.push_back(std::make_shared<Epge_menu_item>(effect, param));
  items.push_back(make_separator());
  items.push_back(make_action_item("common.remove", [this] { remove(); }));
  if (!graphic::epges.empty()) {
    items.push_back(make_move_item("epge.move.up", -1));
    items.push_back(make_move_item("epge.move.down", +1));
  }
  set_menu(effect->title(), std::move(items), {make_exit_item()});
}

Shared<Menu_item> Scene_epge_config::make_move_item(const Str& key, int offset) {
  const auto action = [this, offset] { move(offset); };
  return make_action_item(key, "epge.move.desc", action);
}

// Swaps the effect with its neighbour; -1 is towards the front. At either end nothing happens: in
// a chain of three, index 2 with +1 gives 3, which is out of range. An effect not in the chain is
// found at the end position and fails the first test.
void Scene_epge_config::move(int offset) {
  auto& chain = graphic::epges;
  const auto from = std::ranges::find(chain, m_epge.lock()) - chain.begin();
  const auto to = from + offset;
  if (from < std::ssize(chain) && to >= 0 && to < std::ssize(chain))
    std::swap(chain[from], chain[to]);
}

void Scene_epge_config::remove() {
  // Closes the scene only if something was really taken out of the chain.
  if (std::erase(graphic::epges, m_epge.lock()) > 0)
    close_scene();
}

void Scene_epge_config::update(Delta_time dt) {
  // Once the effect's last owner is gone there is nothing to edit, so the menu is not updated.
  if (m_epge.expired())
    close_scene();
  else
    Epge_editor_scene::update(dt);
}
