#pragma once
#include <functional>
#include <vector>

#include "util/types.hpp"

/// One line of a menu: what it says and what the enable, left and right keys do to it.
/// Items keep no settings themselves. They reach them through callables, so a line always shows the current value.
class Menu_item {
public:
  using Action = std::function<void()>;
  using Text_getter = std::function<utf32()>;

  virtual ~Menu_item() = default;

  /// Called on every item in every update of its menu, before the keys are handled.
  virtual void update(Delta_time) {}
  /// The enable key.
  virtual void enable() = 0;
  /// The first press of right.
  virtual void plus() = 0;
  /// Each repeat of a held right.
  virtual void plus_hold() { plus(); }
  /// The first press of left.
  virtual void minus() = 0;
  /// Each repeat of a held left.
  virtual void minus_hold() { minus(); }

  virtual utf32 get_text() const = 0;
  virtual utf32 get_description() const = 0;

protected:
  /// The line of a setting: "name : value".
  static utf32 setting_line(const utf32& name, const utf32& value) { return name + U" : " + value; }
};

using Menu_items = std::vector<Shared<Menu_item>>;
