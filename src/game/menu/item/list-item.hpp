#pragma once
#include "game/menu/item/item.hpp"

/// A choice from a list. Stepping onto a choice runs its action at once; the list wraps at both ends.
class Menu_list_item final : public Menu_item {
public:
  struct Item {
    utf32 name;
    utf32 description;
    Action action;
  };
  using Items = std::vector<Item>;
  using Index_getter = std::function<std::size_t()>;

  /// `get_default` is asked once, at the first update, which choice to show. An index past the end is wrapped with a
  /// warning.
  Menu_list_item(utf32 title, Items items, Index_getter get_default = {});

  void update(Delta_time dt) override;
  void enable() override { plus(); }
  void plus() override;
  void minus() override;
  utf32 get_text() const override;
  utf32 get_description() const override;

private:
  void advance(std::size_t steps);

  Items m_items;
  utf32 m_title;
  std::size_t m_cur = 0;
  Index_getter m_get_default;
};

/// A choice whose name and description are translations.
Menu_list_item::Item make_choice(const Str& name_key, const Str& description_key, Menu_item::Action action);
