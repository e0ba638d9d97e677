/*
 * Keeps the index of the shown choice and steps through the list. The starting index is fetched
 * without running an action; after that only `advance` moves it, and runs the action of the choice
 * it lands on.
 */
#include "game/menu/item/list-item.hpp"

#include <utility>

#include "core/locale.hpp"
#include "util/log.hpp"

Menu_list_item::Menu_list_item(utf32 title, Items items, Index_getter get_default)
    : m_items(std::move(items)), m_title(std::move(title)), m_get_default(std::move(get_default)) {}

void Menu_list_item::update(Delta_time) {
  if (m_items.empty() || !m_get_default)
    return;

  // The exchange empties the getter, so later updates return early and cannot undo the user's
  // steps.
  const std::size_t id = std::exchange(m_get_default, {})();
  if (id >= m_items.size())
    log_warning("WARNING: неверный id переопределённого элемента ({})", id);
  m_cur = id % m_items.size();
}

void Menu_list_item::plus() {
  advance(1);
}

void Menu_list_item::minus() {
  // One step back is `size - 1` steps forward, which keeps the unsigned index from passing below
  // zero: of 4 choices, 0 goes to (0 + 3) % 4 = 3.
  advance(m_items.size() - 1);
}

void Menu_list_item::advance(std::size_t steps) {
  if (m_items.empty())
    return;
  m_cur = (m_cur + steps) % m_items.size();
  m_items[m_cur].action();
}

utf32 Menu_list_item::get_text() const {
  return setting_line(m_title, m_items.empty() ? get_locale_str("common.empty") : m_items[m_cur].name);
}

utf32 Menu_list_item::get_description() const {
  return m_items.empty() ? utf32{} : m_items[m_cur].description;
}

Menu_list_item::Item make_choice(const Str& name_key, const Str& description_key, Menu_item::Action action) {
  return {get_locale_str(name_key), get_locale_str(description_key), std::move(action)};
}
