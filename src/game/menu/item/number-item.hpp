#pragma once
#include "game/menu/item/item.hpp"

/// A number changed in steps: enable and right add one, left takes one away. Limits are the setter's business.
template <class Number>
class Menu_number_item final : public Menu_item {
public:
  using Getter = std::function<Number()>;
  using Setter = std::function<void(Number)>;

  Menu_number_item(utf32 name, Getter get, Setter set, Number step = 1, utf32 description = {});

  void enable() override { plus(); }
  void plus() override;
  void minus() override;
  utf32 get_text() const override;
  utf32 get_description() const override { return m_description; }

private:
  utf32 m_name;
  utf32 m_description;
  Getter m_get;
  Setter m_set;
  Number m_step;
};

extern template class Menu_number_item<int>;
extern template class Menu_number_item<double>;

using Menu_int_item = Menu_number_item<int>;
/// Shows three digits after the point.
using Menu_double_item = Menu_number_item<double>;
