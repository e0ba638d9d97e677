/*
 * Offers a row for every registered kind of post-effect that can be made. Choosing one makes the
 * effect, closes this scene, opens the effect's parameters and appends it to the chain.
 */
#include "game/scene/scene-epge-list.hpp"

#include "core/locale.hpp"
#include "engine/graphic/epge/epge-chain.hpp"
#include "engine/graphic/epge/epge-registry.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/scene/flow-items.hpp"
#include "game/scene/scene-epge-config.hpp"
#include "game/scene/scene-mgr.hpp"

namespace {

void add_effect(const Str& kind) {
  const Shared<epge::Base> effect = make_epge(kind);
  if (!effect)
    return;
  close_scene();
  // Built before the effect joins the chain, so the first effect gets no rows for moving it.
  kvt::scene_mgr.add(std::make_shared<Scene_epge_config>(effect));
  graphic::epges.push_back(effect);
}

} // namespace

Scene_epge_list::Scene_epge_list() {
  Menu_items items;
  for (const auto& maker : get_epge_makers()) {
    const Str& kind = maker.first;
    const auto add = [kind] { add_effect(kind); };
    // The sample only lends its title and description. The row remembers the kind and makes a new
    // effect when chosen, so the chain never receives the sample.
    if (const auto sample = make_epge(kind))
      items.push_back(std::make_shared<Menu_text_item>(sample->title(), add, nullptr, sample->desc()));
  }
  items.push_back(make_separator());

  const Menu_items last_items{make_exit_item()};
  set_menu(get_locale_str("epge.list_title"), std::move(items), last_items);
}
