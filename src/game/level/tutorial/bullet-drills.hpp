#pragma once
// The steps of the tutorial that are survived by dodging.
#include "game/level/tutorial/screen.hpp"
#include "util/timer.hpp"

namespace tutorial {

/// Forty single bullets from all four edges, each a little faster. Half of them come along the ship's row or column.
class Spawner_border_bullet {
public:
  explicit Spawner_border_bullet(Screen& screen) : m_screen(screen) {}
  bool operator()(Delta_time dt);

private:
  void fire(Vec player_pos);

  Screen& m_screen;
  int m_count = 40;
  Timer m_timer{0.6};
  real m_speed = 84;
};

/// A front of bullet pairs that sweeps up the screen and down again, twice. Only the far edge is safe.
class Up_speed_test {
public:
  Up_speed_test();
  bool operator()(Delta_time dt);

private:
  void advance();
  void turn(real new_y);

  int m_passes = 2;
  real m_y;
  bool m_up = true;
  Timer m_step{0.1};
  Timer m_pause; ///< with no period it holds nothing up
};

/// Columns of falling shots that close in, and in the second half rows across them.
class Focus_test {
public:
  explicit Focus_test(Screen& screen) : m_screen(screen) {}
  bool operator()(Delta_time dt);

private:
  static constexpr real widest_gap = 110;
  static constexpr Seconds phase_time = 18.5;

  void fire() const;

  Screen& m_screen;
  Timer m_phase1_timer{phase_time};
  Timer m_phase2_timer{phase_time};
  Timer m_wave_timer{0.23};
  real m_gap_x = widest_gap;
  real m_gap_y = widest_gap;
  bool m_phase2 = false;
};

} // namespace tutorial
