#pragma once
#include "engine/graphic/image/image.hpp"
#include "engine/graphic/util/rect.hpp"
#include "game/menu/item/item.hpp"
#include "game/menu/key-repeat.hpp"

/// A list of items, one of them current, driven by the keyboard: up and down move with wrap-around; left, right and
/// enable go to the current item; every key repeats when held. Subclasses decide how it looks.
///
/// An item's action runs inside `update`, so it must not destroy its own menu: set a flag and rebuild afterwards.
class Menu {
public:
  using Callback = std::function<void(Menu_item&)>;

  /// An empty list is accepted with a warning; such a menu ignores the keys.
  explicit Menu(Menu_items items);
  virtual ~Menu() = default;

  virtual void draw(Image& dst) const = 0;
  virtual void update(Delta_time dt);
  /// The box around the items. Only `Text_menu` has one; the others throw.
  virtual Recti get_rect() const;

  /// `callback` gets the current item after its `enable`.
  void set_select_callback(Callback callback) { m_on_select = std::move(callback); }
  /// `callback` gets the item that the cursor is about to leave.
  void set_move_callback(Callback callback) { m_on_move = std::move(callback); }

  /// An index past the end is refused with a warning.
  void set_cur_item_id(std::size_t id);
  std::size_t get_cur_item_id() const { return m_cur; }
  /// Throws when the menu has no items.
  const Shared<Menu_item>& get_cur_item() const { return m_items.at(m_cur); }
  const Menu_items& get_items() const { return m_items; }

  /// The cursor moved in the last update.
  bool moved() const { return m_moved; }

protected:
  /// The text of an item, followed by the cursor mark when it is the current one.
  utf32 marked_text(std::size_t id) const;

private:
  void handle_keys();
  void act(kvt::keycode key, bool repeat);
  void select();
  void move_cursor(std::size_t steps);

  Menu_items m_items;
  std::size_t m_cur = 0;
  Key_repeat m_hold;
  Callback m_on_select;
  Callback m_on_move;
  bool m_moved = false;
};
