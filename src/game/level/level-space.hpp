#pragma once
#include "game/level/level.hpp"
#include "game/level/space-background.hpp"
#include "game/level/util/level-script.hpp"
#include "game/level/util/wave.hpp"

/// The level of a normal game: waves of waiters, hunters and cosmics before a slowly drifting sky.
/// It is never done. After the last wave nothing more comes, and the game ends when the player dies or leaves.
class Level_space final : public Level {
public:
  Level_space();

  void update(Vec player_velocity, Delta_time dt) override;
  void draw_bg(Image& dst) const override { m_background.draw(dst); }
  Str name() const override { return "Space"; }

  /// The steps of the script that have not finished yet.
  std::size_t steps_left() const { return m_script.size(); }

private:
  Level_script make_script();
  Entity_refs spawn_waiter();

  Space_background m_background;
  Level_script m_script;
  real m_waiter_accel_bonus{}; ///< for the next waiter
  bool m_aim_waiter = false;   ///< the next waiter dives at the player
};
