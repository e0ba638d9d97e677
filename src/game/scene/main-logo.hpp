#pragma once
#include "engine/graphic/sprite/sprite.hpp"
#include "util/types.hpp"

/// The logo of the main menu, one of those in "graphic/images/main logos/list.json".
class Main_logo {
public:
  /// Reads the list and picks the first logo. Throws when the list is unreadable or empty.
  Main_logo();

  /// Picks a logo at random and enlarges a small one. A picture that cannot be loaded is left out.
  void pick();
  void draw(Image& dst) const;

private:
  Strs m_logo_paths;
  Sprite m_sprite;
};
