#pragma once
#include "game/scene/glass-ball.hpp"
#include "game/scene/menu-scene.hpp"

/// The layout of the three scenes that edit the post-effects: a see-through menu over the test image, and the ball.
/// They apply no effect themselves: the chain works on their picture as on any other frame.
class Epge_editor_scene : public Menu_scene {
public:
  void update(Delta_time dt) override;
  void draw(Image& dst) override;

protected:
  /// Makes the menu: `items`, the test image and palette lists, then `last_items`.
  void set_menu(utf32 title, Menu_items items, const Menu_items& last_items);
  /// A dashed line that hands the cursor on to the row below when it is chosen.
  Shared<Menu_item> make_separator();

private:
  Glass_ball m_ball;
  bool m_skip = false; ///< a separator was chosen in the last update
};
