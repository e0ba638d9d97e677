/*
 * Lists the actions with the keys bound to them and starts a rebind when a row is chosen. The rows
 * come from a fixed table and look their binding up by key code, so the scene stores no bindings
 * of its own.
 */
#include "game/scene/scene-input.hpp"

#include "core/hooks.hpp"
#include "core/locale.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/menu/text-menu.hpp"
#include "game/scene/flow-items.hpp"

namespace {

using kvt::keycode;

constexpr Veci heading_pos{30, 30};
constexpr Vec menu_pos{30, 45};

struct Key_row {
  const char* title_key;
  keycode key;
};

// The order here is the order on the screen. An entry without key info is left out of the menu.
constexpr Key_row key_rows[] = {
    {"input.up", keycode::up},
    {"input.down", keycode::down},
    {"input.left", keycode::left},
    {"input.right", keycode::right},
    {"input.shoot", keycode::shoot},
    {"input.bomb", keycode::bomb},
    {"input.enable", keycode::enable},
    {"input.escape", keycode::escape},
    {"input.fulscrn", keycode::fullscreen},
    {"input.screenshot", keycode::screenshot},
    {"input.focus", keycode::focus},
    {"input.mode", keycode::mode},
};

Shared<Menu_item> make_key_item(const Key_row& row) {
  const auto rebind = [key = row.key] { kvt::start_rebind(key); };
  // A getter rather than a fixed text, so the row can show the new key after a rebind without the
  // menu being rebuilt.
  const auto bound_name = [key = row.key]() -> utf32 {
    const Key_info* binding = find_key_info(key);
    return binding ? binding->name : U"error";
  };
  return std::make_shared<Menu_text_item>(get_locale_str(row.title_key), rebind, bound_name);
}

// Unlike leaving with escape, this also saves, so the restored defaults reach the settings.
void reset_and_close() {
  kvt::reset_keymapper();
  close_scene_and_save();
}

} // namespace

Scene_input::Scene_input() {
  Menu_items items;
  for (const Key_row& row : key_rows)
    if (find_key_info(row.key))
      items.push_back(make_key_item(row));
  items.push_back(make_action_item("common.reset", reset_and_close));
  items.push_back(make_action_item("input.exit_and_save", close_scene_and_save));
  m_menu = std::make_unique<Text_menu>(std::move(items), menu_pos);
}

void Scene_input::draw(Image& dst) {
  dst.fill(pal8::black);
  graphic::font->draw(dst, heading_pos, get_locale_str("options.input"), blend_max);
  m_menu->draw(dst);
}
