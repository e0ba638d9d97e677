/*
 * Implements the drills with targets. Two of them share a stream that spawns enemies for a set
 * time and then waits until those it tracks are dead or off the screen; they differ in where the
 * enemies enter and in the behaviour attached to them. The third sends dense rows in waves with
 * rests between them and keeps no track of its enemies, so only its timers decide when it ends.
 */
#include "game/level/tutorial/enemy-drills.hpp"

#include <algorithm>

#include "core/graphic-settings.hpp"
#include "game/entity/enemy/aim.hpp"
#include "game/level/tutorial/hints.hpp"
#include "game/level/tutorial/spawn.hpp"
#include "game/util/periods.hpp"
#include "util/random.hpp"

namespace tutorial {
namespace {

/// Weaves left and right every π seconds while it sinks.
struct Zigzag_motion {
  real m_t{}; ///< seconds since the enemy was made

  void operator()(Entity& enemy, Delta_time dt) {
    // Each enemy has its own copy of this clock, so later ones trace the same path behind the
    // earlier ones.
    m_t = static_cast<real>(m_t + dt);
    // Speed 99.9 * cos(2t) adds up to a swing of about 50 pixels to either side.
    enemy.m_phys.set_vel({std::cos(2 * m_t) * 99.9, 39.96});
  }
};

void shoot_now_and_then(Entity& enemy, Delta_time) {
  constexpr unsigned mean_steps_between_shots = 1500;
  // Drawn in each update, so the rate of fire depends on the number of updates and not on the time
  // passed.
  if (rand_uint(0, mean_steps_between_shots) != 0)
    return;
  Entity* made = kvt::entity_mgr->make_required(&enemy, shot_kind, enemy.m_phys.pos);
  if (!made)
    return;
  Phys& shot = made->m_phys;
  shot.speed = 120;
  // Aims at where the target is at the moment of firing.
  shot.deg = aim_deg(shot.pos, target_pos());
}

bool is_on_screen(const Entity_ref& ref) {
  const Entity* enemy = ref.live();
  return enemy && !enemy->m_status.out_of_screen;
}

} // namespace

bool Enemy_stream::update(Delta_time dt) {
  // Being empty ends the stream only after spawning is done; otherwise shooting the first enemies
  // quickly would end it early.
  if (!m_done_spawning) {
    for_each_period(m_spawn_timer, dt, [this] { spawn(); });
    m_done_spawning = m_duration.update(dt) != 0;
  }
  return m_done_spawning && std::ranges::none_of(m_enemies, is_on_screen);
}

void Enemy_stream::add_enemy(Vec pos, Vec velocity, Entity::Update_cb behaviour) {
  Entity* enemy = launch(enemy_kind, pos, velocity);
  // An enemy that could not be launched is not tracked, so the stream does not wait for it.
  if (!enemy)
    return;
  enemy->m_update_cbs.push_back(std::move(behaviour));
  enemy->m_status.remove_out_of_screen = true;
  m_enemies.emplace_back(enemy);
}

bool Spawner_enemy_noshoot::operator()(Delta_time dt) {
  m_screen.m_text = shoot_key_text();
  return update(dt);
}

void Spawner_enemy_noshoot::spawn() {
  // No starting velocity is needed, as the motion sets it in each update.
  add_enemy({graphic::canvas_w / 2, -outside}, {}, Zigzag_motion{});
}

void Spawner_enemy_shoot::spawn() {
  constexpr int inset = 20;
  for (const int x : {inset, graphic::canvas_w - inset})
    add_enemy({x, -outside}, {0, 60}, shoot_now_and_then);
}

bool Energy_test::operator()(Delta_time dt) {
  // A wave is counted when its rest is over, so the third rest also runs. Eight rows take about
  // 2.9 seconds and the rest 3, which makes nearly 18 seconds in all.
  if (m_rows_left <= 0)
    for_each_period(m_rest_timer, dt, [this] {
      --m_waves_left;
      m_rows_left = rows_in_wave;
    });
  if (m_rows_left > 0)
    for_each_period(m_row_timer, dt, [this] { spawn_row(); });
  // The hint of the step before stays through the first wave and its rest.
  if (m_waves_left < wave_count)
    m_screen.m_text.clear();
  return m_waves_left <= 0;
}

void Energy_test::spawn_row() {
  constexpr int spacing = 50;
  // A canvas 640 wide would get 13 enemies, at 0, 50 and so on up to 600.
  for (int x = 0; x < graphic::canvas_w; x += spacing)
    launch(enemy_kind, {x, -outside}, {0, 150});
  --m_rows_left;
}

} // namespace tutorial
