/*
 * Offers the graphics presets as a choice list, with texts looked up by a shared key pattern:
 * "low_pc" becomes "graphic_menu.pressets.low_pc" for the name.
 */
#include "game/menu/item/preset-item.hpp"

#include "core/locale.hpp"
#include "game/menu/item/list-item.hpp"
#include "settings/graphic-presets.hpp"

Shared<Menu_item> get_preset_list() {
  const auto preset = [](const Str& name, Menu_item::Action apply) {
    return make_choice("graphic_menu.pressets." + name, "graphic_menu.description.pressets." + name, std::move(apply));
  };
  Menu_list_item::Items presets{
      preset("default", set_default_graphic_preset),
      preset("low_pc", set_low_pc_graphic_preset),
      preset("high_quality_plus_stream", set_high_quality_plus_stream_graphic_preset),
      preset("high_quality", set_default_graphic_preset),
  };
  // Without an index getter the list starts at 0 and applies nothing by itself; the first press of
  // right applies "low_pc".
  return std::make_shared<Menu_list_item>(get_locale_str("graphic_menu.pressets.name"), std::move(presets));
}
