#pragma once
// The steps of the tutorial that bring something to shoot at.
#include <vector>

#include "game/entity/entity-ref.hpp"
#include "game/entity/entity.hpp"
#include "game/level/tutorial/screen.hpp"
#include "util/timer.hpp"

namespace tutorial {

/// Enemies that keep coming for a while. It is over when no more come and all are dead or off the screen.
class Enemy_stream {
public:
  virtual ~Enemy_stream() = default;

protected:
  Enemy_stream(Seconds spawn_period, Seconds duration) : m_spawn_timer(spawn_period), m_duration(duration) {}

  /// Returns whether it is over.
  bool update(Delta_time dt);
  void add_enemy(Vec pos, Vec velocity, Entity::Update_cb behaviour);

private:
  /// Called once a period.
  virtual void spawn() = 0;

  Timer m_spawn_timer;
  Timer m_duration;
  bool m_done_spawning = false;
  std::vector<Entity_ref> m_enemies;
};

/// A file of harmless targets that weaves down the middle.
class Spawner_enemy_noshoot final : public Enemy_stream {
public:
  explicit Spawner_enemy_noshoot(Screen& screen) : Enemy_stream(0.5, 4), m_screen(screen) {}
  bool operator()(Delta_time dt);

private:
  void spawn() override;

  Screen& m_screen;
};

/// Two files down the sides of the screen, which now and then shoot at the ship.
class Spawner_enemy_shoot final : public Enemy_stream {
public:
  Spawner_enemy_shoot() : Enemy_stream(0.8, 8) {}
  bool operator()(Delta_time dt) { return update(dt); }

private:
  void spawn() override;
};

/// Three waves of eight full rows of enemies, each followed by a rest in which the energy comes back.
class Energy_test {
public:
  explicit Energy_test(Screen& screen) : m_screen(screen) {}
  bool operator()(Delta_time dt);

private:
  static constexpr int wave_count = 3;
  static constexpr int rows_in_wave = 8;

  void spawn_row();

  Screen& m_screen;
  Timer m_row_timer{0.3666};
  Timer m_rest_timer{3};
  int m_rows_left = rows_in_wave; ///< none while it rests
  int m_waves_left = wave_count;
};

} // namespace tutorial
