/*
 * Builds the line of an on/off setting and ties it to a flag. The state and its word are looked up
 * for every `get_text`, while the name and description are translated once, at creation.
 */
#include "game/menu/item/bool-item.hpp"

#include "core/locale.hpp"

Menu_bool_item::Menu_bool_item(utf32 name, Getter get, Setter set, utf32 description)
    : m_name(std::move(name)), m_description(std::move(description)), m_get(std::move(get)), m_set(std::move(set)) {}

utf32 Menu_bool_item::get_text() const {
  return setting_line(m_name, get_locale_str(m_get() ? "common.on" : "common.off"));
}

Shared<Menu_item> make_switch_item(const Str& name_key, const Str& description_key, bool& flag,
                                   Menu_bool_item::Setter set) {
  // The getter below reads `flag` in either case, so a custom `set` has to store the value there
  // for the line to change.
  if (!set)
    set = [&flag](bool value) { flag = value; };
  utf32 name = get_locale_str(name_key);
  utf32 description = description_key.empty() ? utf32{} : get_locale_str(description_key);
  return std::make_shared<Menu_bool_item>(
      std::move(name), [&flag] { return flag; }, std::move(set), std::move(description));
}
