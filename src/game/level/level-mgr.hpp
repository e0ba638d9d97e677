#pragma once
#include <deque>

#include "game/level/level.hpp"

/// Owns the current level of one game and the makers of the levels still to come.
class Level_mgr {
public:
  explicit Level_mgr(std::deque<Level_maker> makers);

  /// Makes the next level the current one, or notes that none is left. A maker that throws keeps its place.
  void level_order_update();
  /// Drops the current level and makes `maker`'s level current; the levels to come stay as they are.
  void set_level(const Level_maker& maker);
  /// Drops the current level, if there is one, with all tasks and entities.
  void drop_level();

  /// The current level, or null.
  const Shared<Level>& level() const { return m_level; }
  /// The current level's name; empty without one.
  Str level_name() const;
  /// A level was wanted and no maker was left.
  bool levels_over() const { return m_levels_over; }

  /// Where the last level left the player for the next one; (0, 0) means "wherever you like".
  Vec m_player_start_pos;
  /// While this is clear, the game scene draws no background at all.
  bool m_draw_level = true;

private:
  std::deque<Level_maker> m_level_makers;
  Shared<Level> m_level;
  bool m_levels_over = false;
};

namespace kvt {
/// Exists while a game scene does.
inline Unique<Level_mgr> level_mgr;
} // namespace kvt
