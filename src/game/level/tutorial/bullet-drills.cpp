/*
 * Implements three drills that the player survives by dodging. Each is a callable step that is run
 * with the tick's time, launches bullets on its own timers and returns true when it is over. The
 * first sends single bullets from the edges, the second moves a front of bullet pairs up and down,
 * and the third lets down curtains of shots whose gaps shrink. None of them checks whether the
 * player is still alive.
 */
#include "game/level/tutorial/bullet-drills.hpp"

#include <algorithm>
#include <array>

#include "core/graphic-settings.hpp"
#include "core/locale.hpp"
#include "game/entity/collidable.hpp"
#include "game/entity/util/play-area.hpp"
#include "game/level/tutorial/hints.hpp"
#include "game/level/tutorial/spawn.hpp"
#include "game/util/periods.hpp"
#include "game/util/ranges.hpp"

namespace tutorial {
namespace {

constexpr real sweep_step = 25;
constexpr Seconds sweep_pause = 2.2;
constexpr std::int64_t sweep_damage = 4000;

constexpr real narrowest_gap = 64;
// Not scaled by the time step: going from 110 to 64 takes about 2680 updates, however long they
// are.
constexpr real gap_step = 0.01717f; ///< per update step

// Sends two spheres towards each other at the same height, one from each side. If one cannot be
// launched, the other still flies.
void launch_sweep_pair(real y, real speed, real anim_speed) {
  const auto launch_one = [&](int x, real speed_x) {
    Entity* sphere = launch(sphere_kind, {x, y}, {speed_x, 0});
    if (!sphere)
      return;
    sphere->m_anim_ctx.m_speed_scale = anim_speed;
    if (Collidable* bullet = sphere->as_collidable())
      bullet->m_dmg = sweep_damage;
  };
  launch_one(-outside, speed);
  launch_one(graphic::canvas_w + outside, -speed);
}

// The maximum returns the limit itself, so a gap that has closed in fully compares equal to it.
real narrowed(real gap) {
  return std::max(gap - gap_step, narrowest_gap);
}

} // namespace

bool Spawner_border_bullet::operator()(Delta_time dt) {
  m_screen.m_text = motion_keys_text();
  m_screen.m_text += U"\n\n" + get_locale_str("tutorial.text.wave_warning");
  for_each_period(m_timer, dt, [this] {
    // Counts down even without a player, so the drill ends after 40 periods of 0.6 seconds, or 24
    // seconds.
    --m_count;
    if (const Entity* player = kvt::entity_mgr->player())
      fire(player->m_phys.pos);
  });
  return m_count <= 0;
}

void Spawner_border_bullet::fire(Vec player_pos) {
  constexpr int inset = 10;
  const int right = graphic::canvas_w - inset;
  const int bottom = graphic::canvas_h - inset;
  const auto [px, py] = player_pos;
  /// A bullet starts anywhere between `from` and `to`.
  struct Rule {
    Vec from, to, direction;
  };
  // The first four rules pick a random point along an edge. In the last four both ends are the
  // same point, level with the player or in the player's column.
  const std::array<Rule, 8> rules{{
      {{inset, -outside}, {right, -outside}, {0, 1}},
      {{inset, bottom}, {right, bottom}, {0, -1}},
      {{-outside, inset}, {-outside, bottom}, {1, 0}},
      {{right, inset}, {right, bottom}, {-1, 0}},
      {{px, -outside}, {px, -outside}, {0, 1}},
      {{px, bottom}, {px, bottom}, {0, -1}},
      {{-outside, py}, {-outside, py}, {1, 0}},
      {{right, py}, {right, py}, {-1, 0}},
  }};
  const Rule& rule = rules[rand_uint(0, rules.size() - 1)];
  if (Entity* sphere = launch(sphere_kind, rand_point(rule.from, rule.to), rule.direction * m_speed))
    sphere->m_anim_ctx.m_speed_scale = 0.8f;
  // The first bullet flies at 84 and the fortieth at 84 + 39 * 1.8 = 154.2.
  m_speed += 1.8f;
}

Up_speed_test::Up_speed_test() : m_y(static_cast<real>(graphic::canvas_h + outside)) {}

bool Up_speed_test::operator()(Delta_time dt) {
  // While a pause after a turn is running, the front stands still.
  if (m_pause.update(dt) == 0)
    return false;
  m_pause = {};
  for_each_period(m_step, dt, [this] { advance(); });
  // Passes are counted at the lower turn, so the drill ends in that same step and does not wait
  // for the pause.
  return m_passes <= 0;
}

/// The pair of a turn flies off the screen, at the speed of the sweep that ends.
void Up_speed_test::advance() {
  const auto height = static_cast<real>(graphic::canvas_h);
  // Read before a turn can flip the direction, while the animation speed below already follows the
  // new one.
  const real speed = m_up ? 270 : 135;
  if (m_up) {
    if (m_y <= 60)
      turn(-30);
    else
      m_y -= sweep_step;
  } else {
    // A step of 25 every 0.1 seconds moves the front by 250 pixels per second.
    m_y += sweep_step;
    if (m_y >= height - 50) {
      --m_passes;
      turn(height + 30);
    }
  }
  launch_sweep_pair(m_y, speed, m_up ? 2.0f : 0.9f);
}

// The new height lies off the screen, and the next sweep starts from there after the pause.
void Up_speed_test::turn(real new_y) {
  m_up = !m_up;
  m_y = new_y;
  m_pause = Timer(sweep_pause);
}

bool Focus_test::operator()(Delta_time dt) {
  m_screen.m_focus_bg = true;
  // The hint vanishes once the columns are at their narrowest.
  m_screen.m_text = m_gap_x == narrowest_gap ? utf32{} : focus_key_text();
  for_each_period(m_wave_timer, dt, [this] { fire(); });

  m_gap_x = narrowed(m_gap_x);
  // The rows start closing in only in the second phase, so they begin it at their widest gap.
  if (m_phase2)
    m_gap_y = narrowed(m_gap_y);
  else
    m_phase2 = m_phase1_timer.update(dt) != 0;
  return m_phase2 && m_phase2_timer.update(dt) != 0;
}

void Focus_test::fire() const {
  constexpr real first_line = 25;
  constexpr real speed = 90;
  const Vec canvas = canvas_size();
  const auto launch_shot = [](Vec pos, Vec velocity) {
    if (Entity* shot = launch(shot_kind, pos, velocity))
      shot->m_status.ignore_self_type = true;
  };
  // The first column stays at 25 and the others follow from the gap: 135 and 245 at a gap of 110.
  // As it shrinks they move left, those farther right by more.
  for (real x = first_line; x < canvas.x; x += m_gap_x)
    launch_shot({x, -outside}, {0, speed});
  if (m_phase2)
    for (real y = first_line; y < canvas.y; y += m_gap_y)
      launch_shot({-outside, y}, {speed, 0});
}

} // namespace tutorial
