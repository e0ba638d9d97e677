/*
 * Shows the chosen pattern live behind a translucent menu; a choice is written to the settings and
 * the pattern is then rebuilt from them. The rows stand in a fixed order, the random mode, the
 * patterns, then back, and both the starting cursor and the test for the back row depend on it.
 * Leaving is only noted during a step and carried out at its end.
 */
#include "game/scene/scene-bgp-select.hpp"

#include "core/game-settings.hpp"
#include "core/keys.hpp"
#include "core/locale.hpp"
#include "game/bgp/registry.hpp"
#include "game/menu/advanced-text-menu.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/scene/menu-background.hpp"
#include "game/scene/scene-mgr.hpp"
#include "util/unicode.hpp"

namespace {

constexpr Rect panel{15, 10, 300, 200};
constexpr Advanced_text_menu::Style translucent{.frame_blend = blend_avr_max, .fill_blend = blend_avr};

} // namespace

// The pattern is made first, so an empty `menu_bgp` has its name by the time the loop looks for
// the matching row.
Scene_bgp_select::Scene_bgp_select() : m_bgp(make_menu_bgp()) {
  const Strs patterns = bgp::get_list();
  Menu_items items = _get_items(patterns);
  m_menu =
      std::make_unique<Advanced_text_menu>(get_locale_str("bgp_select.title"), std::move(items), panel, translucent);

  for (std::size_t i = 0; i < patterns.size(); ++i)
    if (patterns[i] == menu_bgp)
      m_menu->set_cur_item_id(1 + i); // after the row of the random mode
}

Menu_items Scene_bgp_select::_get_items(const Strs& patterns) {
  const utf32 random_title = get_locale_str("bgp_select.random_bg.title");
  Menu_items items{std::make_shared<Menu_text_item>(
      random_title, [this] { choose(bgp::rnd_name(), true); }, nullptr, get_locale_str("bgp_select.random_bg.desc"))};
  // The name is captured by value, as the list does not outlive the constructor.
  for (const Str& name : patterns)
    items.push_back(std::make_shared<Menu_text_item>(utf8_to_32(name), [this, name] { choose(name, false); }));
  items.push_back(make_action_item("common.back", [this] { m_leaving = true; }));
  return items;
}

void Scene_bgp_select::choose(const Str& pattern, bool autoswitch) {
  autoswith_bgp = autoswitch;
  menu_bgp = pattern;
  m_bgp = make_menu_bgp();
}

void Scene_bgp_select::update(Delta_time dt) {
  m_bgp->update(dt);
  update_hiding(dt);

  // This must be set before the menu is updated: the back row may turn it on during that update,
  // and a later assignment would wipe that out.
  m_leaving = is_just_pressed(kvt::keycode::escape) || is_just_pressed(kvt::keycode::enable);
  m_menu->update(dt);
  const bool on_back_row = m_menu->get_cur_item() == m_menu->get_items().back();
  // The back row is left out because enabling it would close the scene as soon as the cursor
  // reached it.
  if (m_menu->moved() && !on_back_row)
    m_menu->get_cur_item()->enable();
  if (m_leaving)
    close_scene();
}

// A key held down keeps restarting the wait, so the menu hides only after 6 seconds with no key
// down.
void Scene_bgp_select::update_hiding(Delta_time dt) {
  if (is_any_key_down()) {
    m_hide_timer.restart();
    m_hide_menu = false;
  } else if (m_hide_timer.update(dt) > 0) {
    m_hide_menu = true;
  }
}

void Scene_bgp_select::draw(Image& dst) {
  m_bgp->draw(dst);
  if (!m_hide_menu)
    m_menu->draw(dst);
}
