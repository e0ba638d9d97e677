#pragma once
#include "game/menu/item/item.hpp"

/// A line that runs an action on enable, left and right alike. Either callable may be empty.
class Menu_text_item final : public Menu_item {
public:
  /// The line reads "name -- value" while `value` gives a text.
  explicit Menu_text_item(utf32 name, Action action = {}, Text_getter value = {}, utf32 description = {});

  void enable() override;
  void plus() override { enable(); }
  void minus() override { enable(); }
  utf32 get_text() const override;
  utf32 get_description() const override { return m_description; }

private:
  Action m_action;
  utf32 m_name;
  utf32 m_description;
  Text_getter m_value;
};

/// The usual row of a menu: a text item that shows the translation of `key`.
Shared<Menu_item> make_action_item(const Str& key, Menu_item::Action action);
/// The same with a translated description.
Shared<Menu_item> make_action_item(const Str& key, const Str& description_key, Menu_item::Action action);

/// A dashed line between groups of items. Choosing it sets `*flag`, unless `flag` is null.
Shared<Menu_item> make_menu_separator(bool* flag);
