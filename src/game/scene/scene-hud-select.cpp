#include "game/scene/scene-hud-select.hpp"

#include "core/game-settings.hpp"
#include "core/locale.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "game/hud/hud-table.hpp"
#include "game/menu/advanced-text-menu.hpp"
#include "game/menu/item/bool-item.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/scene/flow-items.hpp"
#include "game/util/backdrop.hpp"
#include "util/str-util.hpp"
#include "util/unicode.hpp"

namespace {

constexpr Rect panel{30, 30, 210, 150}; ///< tall enough for every row, so that none is cut off
constexpr int no_image_indent = 30;     ///< to the left of the centre

void select_hud(const Str& name) {
  hud_name = name;
  kvt::hud = make_hud(name);
}

/// A radio button: it is on for the HUD in use, and can only be turned off by turning on another.
Shared<Menu_item> make_hud_item(const Str& title) {
  const Str name = str_tolower(title);
  return std::make_shared<Menu_bool_item>(
      utf8_to_32(title), [name] { return str_tolower(hud_name) == name; }, [name](bool) { select_hud(name); });
}

void draw_preview(Image& dst) {
  const auto preview = sprite_store.find("graphic/images/HUD/" + str_tolower(hud_name) + ".png");
  draw_backdrop(dst, preview);
  if (!preview)
    graphic::font->draw(dst, {dst.width() / 2 - no_image_indent, dst.height() / 2},
                        get_locale_str("hud_select.no_image"));
}

} // namespace

Scene_hud_select::Scene_hud_select() {
  Menu_items items;
  for (const auto& hud : g_huds)
    items.push_back(make_hud_item(hud.first));
  items.push_back(make_action_item("hud_select.default", [] { select_hud(default_hud_name); }));
  items.push_back(make_exit_item());
  m_menu = std::make_unique<Advanced_text_menu>(get_locale_str("hud_select.title"), std::move(items), panel,
                                                Advanced_text_menu::Style{.no_description = true});
}

void Scene_hud_select::draw(Image& dst) {
  draw_preview(dst);
  m_menu->draw(dst);
}
