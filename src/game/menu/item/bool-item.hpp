#pragma once
#include "game/menu/item/item.hpp"

/// An on/off switch. Enable, left and right all flip it.
class Menu_bool_item final : public Menu_item {
public:
  using Getter = std::function<bool()>;
  using Setter = std::function<void(bool)>;

  Menu_bool_item(utf32 name, Getter get, Setter set, utf32 description = {});

  void enable() override { m_set(!m_get()); }
  void plus() override { enable(); }
  void minus() override { enable(); }
  utf32 get_text() const override;
  utf32 get_description() const override { return m_description; }

private:
  utf32 m_name;
  utf32 m_description;
  Getter m_get;
  Setter m_set;
};

/// A translated switch over `flag`, which must outlive it. With `set`, changes go through that in place of a plain
/// store. An empty `description_key` means no description.
Shared<Menu_item> make_switch_item(const Str& name_key, const Str& description_key, bool& flag,
                                   Menu_bool_item::Setter set = {});
