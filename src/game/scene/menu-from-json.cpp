/*
 * Turns the nodes of "items" into menu items in document order and hands them, with the translated
 * title, to an Advanced_text_menu. Each type has its own maker, and only text items consult the
 * action table. Actions are copied out while the menu is built, so the table need not outlive the
 * call.
 */
#include "game/scene/menu-from-json.hpp"

#include <nlohmann/json.hpp>

#include "core/locale.hpp"
#include "game/menu/advanced-text-menu.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/scene/flow-items.hpp"
#include "util/error.hpp"
#include "util/log.hpp"
#include "util/unicode.hpp"

namespace {

Menu_item::Action find_action(const Action_table& actions, const Str& name, const utf32& item_text) {
  if (const auto entry = actions.find(name); entry != actions.end())
    return entry->second;
  log_error("не удалось привязать действие \"{}\" для кнопки \"{}\"", name, utf32_to_8(item_text));
  return {};
}

Shared<Menu_item> make_text_item(const json& node, const Action_table& actions) {
  const Str prefix = node.value("locale_prefix", "");
  const utf32 text = get_locale_str(node.value("title", prefix + ".title"));
  utf32 description;
  // A missing description is no error: when the lookup yields nothing, the item gets an empty one.
  if (!prefix.empty())
    description = get_locale_str_with_check(node.value("desc", prefix + ".desc")).value_or(U"");
  return std::make_shared<Menu_text_item>(text, find_action(actions, node.value("action", ""), text), nullptr,
                                          description);
}

Shared<Menu_item> make_item(const json& node, const Action_table& actions) {
  const Str type = node.value("type", "text_item");
  if (type == "text_item")
    return make_text_item(node, actions);
  if (type == "back_item")
    return make_back_item();
  if (type == "exit_item")
    return make_exit_item();
  if (type == "locale_select")
    return make_locale_select_item();
  // No return follows, so this call must not come back.
  kvt::fail("неизвестный тип элемента меню: \"{}\"", type);
}

} // namespace

Unique<Menu> menu_from_json(const json& document, const Action_table& actions) {
  utf32 title = get_locale_str(document.value("title", ""));
  // This check has to come before the loop: the document is const, and operator[] of a const JSON
  // object must not be given a key that is absent.
  kvt::require(document.contains("items"), "в файле меню нет списка \"items\"");

  Menu_items items;
  for (const json& node : document["items"])
    items.push_back(make_item(node, actions));
  return std::make_unique<Advanced_text_menu>(std::move(title), std::move(items));
}
