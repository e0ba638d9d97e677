/*
 * Builds lines with a fixed name, an optional action and an optional value that is fetched anew
 * for every `get_text`. The helpers translate their keys once, at creation.
 */
#include "game/menu/item/text-item.hpp"

#include "core/locale.hpp"

Menu_text_item::Menu_text_item(utf32 name, Action action, Text_getter value, utf32 description)
    : m_action(std::move(action)), m_name(std::move(name)), m_description(std::move(description)),
      m_value(std::move(value)) {}

void Menu_text_item::enable() {
  if (m_action)
    m_action();
}

utf32 Menu_text_item::get_text() const {
  const utf32 value = m_value ? m_value() : utf32{};
  // A missing getter and an empty value look the same: the name alone, without the dashes.
  return value.empty() ? m_name : m_name + U" -- " + value;
}

Shared<Menu_item> make_action_item(const Str& key, Menu_item::Action action) {
  return std::make_shared<Menu_text_item>(get_locale_str(key), std::move(action));
}

Shared<Menu_item> make_action_item(const Str& key, const Str& description_key, Menu_item::Action action) {
  utf32 name = get_locale_str(key);
  return std::make_shared<Menu_text_item>(std::move(name), std::move(action), nullptr, get_locale_str(description_key));
}

// Enabling the separator raises `flag`, which is not lowered here and must outlive the item. With
// null, enabling does nothing.
Shared<Menu_item> make_menu_separator(bool* flag) {
  return std::make_shared<Menu_text_item>(U"- - - - - - - - - - - - - - - - - -", [flag] {
    if (flag)
      *flag = true;
  });
}
