/*
 * Runs a list of items step by step: `update` lets the items update themselves, then polls the
 * keys in table order and sends a press or a repeat to the cursor or to the current item. The
 * select callback runs after the item's `enable`, the move callback before the cursor leaves. An
 * empty list ends `update` at once, so the key code below it can fetch the current item.
 */
#include "game/menu/menu.hpp"

#include "util/error.hpp"
#include "util/log.hpp"

namespace {

using kvt::keycode;

struct Menu_key {
  keycode key;
  // Enable repeats at steps 60 and 120, left and right at 54 and 72, down and up at 60 and 90.
  Key_repeat::Timing timing;
};

/// In the order in which they act within one step.
constexpr Menu_key menu_keys[] = {
    {keycode::enable, {.threshold = 59, .period = 60}}, {keycode::left, {.threshold = 49, .period = 18}},
    {keycode::right, {.threshold = 49, .period = 18}},  {keycode::down, {.threshold = 59, .period = 30}},
    {keycode::up, {.threshold = 59, .period = 30}},
};

} // namespace

Menu::Menu(Menu_items items) : m_items(std::move(items)) {
  if (m_items.empty())
    log_warning("_items empty");
}

void Menu::update(Delta_time dt) {
  if (m_items.empty())
    return;

  m_moved = false;
  for (const auto& item : m_items)
    item->update(dt);

  handle_keys();
  // A cleared flag drops the hold too: a key that stays down after an action swallowed the input
  // starts its count over.
  if (!kvt::any_key_pressed || !is_any_key_down())
    m_hold.reset();
}

void Menu::handle_keys() {
  for (const auto& [key, timing] : menu_keys) {
    // An action may swallow the rest of the step's input by clearing this flag.
    if (!kvt::any_key_pressed)
      return;

    const Key_repeat::Event event = m_hold.poll(key, timing);
    if (event != Key_repeat::Event::none)
      act(key, event == Key_repeat::Event::repeat);
  }
}

void Menu::act(keycode key, bool repeat) {
  Menu_item& item = *get_cur_item();
  switch (key) {
    case keycode::enable: select(); break;
    case keycode::left: repeat ? item.minus_hold() : item.minus(); break;
    case keycode::right: repeat ? item.plus_hold() : item.plus(); break;
    case keycode::down: move_cursor(1); break;
    // One row up is size - 1 rows down, which avoids a negative index: with 5 items and the cursor
    // on 0, (0 + 4) % 5 gives 4.
    case keycode::up: move_cursor(m_items.size() - 1); break;
    default: break;
  }
}

void Menu::select() {
  Menu_item& item = *get_cur_item();
  item.enable();
  if (m_on_select)
    m_on_select(item);
}

void Menu::move_cursor(std::size_t steps) {
  if (m_on_move)
    m_on_move(*get_cur_item());
  m_cur = (m_cur + steps) % m_items.size();
  m_moved = true;
}

Recti Menu::get_rect() const {
  throw kvt::Error("need impl");
}

void Menu::set_cur_item_id(std::size_t id) {
  if (id < m_items.size())
    m_cur = id;
  else
    log_warning("menu item id {} not selected (max {})", id, m_items.size());
}

// `id` is not checked here, so the caller keeps it below the number of items.
utf32 Menu::marked_text(std::size_t id) const {
  utf32 text = m_items[id]->get_text();
  if (id == m_cur)
    text += U" <";
  return text;
}
