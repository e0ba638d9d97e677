/*
 * Turns the palette files into a choice list in which each action carries its own copy of the
 * path.
 */
#include "game/menu/item/palette-item.hpp"

#include "core/locale.hpp"
#include "game/menu/item/list-item.hpp"
#include "game/util/palette-list.hpp"
#include "util/unicode.hpp"

Shared<Menu_item> get_palette_list() {
  const Palette_entries palettes = get_palette_files();
  Menu_list_item::Items choices;
  for (const Palette_entry& palette : palettes)
    choices.push_back({utf8_to_32(palette.name), {}, [path = palette.path] { set_palette(path); }});

  // The getter runs at the first update, after this function has returned, so it holds a copy of
  // `palettes`, whose order matches `choices`.
  return std::make_shared<Menu_list_item>(get_locale_str("palette_select.cur_file"), std::move(choices),
                                          [palettes] { return get_cur_palette_index(palettes); });
}
