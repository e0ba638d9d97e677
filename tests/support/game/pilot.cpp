/*
 * Steers the ship by a loop of looking, waiting and acting. At set intervals `look` turns the
 * entities into a blurred `View`, which waits in a queue for the reaction time; then `act` weighs
 * a fixed set of moves against it and sets the keys. Those keys stay as they are until the next
 * view falls due. The random errors come from the pilot's own generator, so their order is part of
 * what a seed reproduces.
 */
#include "support/game/pilot.hpp"

#include <algorithm>
#include <limits>

#include "core/graphic-settings.hpp"
#include "core/keys.hpp"
#include "engine/graphic/animation/hitbox.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/player/player.hpp"

namespace {

using kvt::keycode;

constexpr real step_time = 1.f / 240;
// 60 steps of 1/240 s make the reaction time of 0.25 s.
constexpr int reaction_steps = 60;
constexpr real reaction_time = reaction_steps * step_time;

constexpr real ship_speed = 250;
constexpr real focus_speed = 125;
constexpr real ship_radius = 16; ///< as it looks, which is more than can be hit
constexpr Vec ship_middle{0, 6};
constexpr real waking_cosmic_radius = 30;
constexpr real line_of_fire = 45;

// Counts enemies, and bullets that can concern the player, but only while they live and are on the
// screen.
bool is_hostile(const Entity& entity) {
  const Entity_status status = entity.m_status;
  return status.live && !status.out_of_screen && (status.is_enemy || (status.is_bullet && !status.ignore_player));
}

/// The enemy above the ship that is the least way aside.
const Entity* pick_target(Vec ship) {
  // Since y grows downwards, a greater y is below the ship and a negative one is off the top. Of
  // two equally near, the first in the manager's order stays.
  const Entity* best = nullptr;
  for (const Entity* entity : kvt::entity_mgr->entities()) {
    const Vec pos = entity->m_phys.pos;
    if (!is_hostile(*entity) || !entity->m_status.is_enemy || pos.y > ship.y || pos.y < 0)
      continue;
    if (!best || std::abs(pos.x - ship.x) < std::abs(best->m_phys.pos.x - ship.x))
      best = entity;
  }
  return best;
}

/// The bullets of a sweep are told by their damage. The fast ones climb and the slow ones sink.
std::optional<real> refuge_from_sweep() {
  // The highest uid marks the latest bullet, so when two sweeps overlap the newer one decides.
  const Entity* newest = nullptr;
  for (Entity* entity : kvt::entity_mgr->entities())
    if (is_hostile(*entity) && entity->m_status.is_bullet && entity->as_collidable()->m_dmg == 4000)
      if (!newest || entity->m_uid > newest->m_uid)
        newest = entity;
  if (!newest)
    return {};
  return newest->m_phys.speed > 200 ? 10 : graphic::canvas_h - 35;
}

} // namespace

/// Keys held for a while, after which the ship stands.
struct Pilot::Move {
  int dx = 0, dy = 0;
  bool focus = false;
  real time = 0;

  // The way is cut off at `time`, after which the ship stands: a plain move to the right for 0.1 s
  // is 25 pixels on at 0.1 s and still 25 at 0.6 s. The clamp keeps the forecast within the
  // screen's margins.
  Vec pos_at(real now, Vec start) const {
    const Vec pos = start + unit_vec({dx, dy}) * (focus ? focus_speed : ship_speed) * std::min(now, time);
    return {std::clamp<real>(pos.x, 15, graphic::canvas_w - 16), std::clamp<real>(pos.y, 2, graphic::canvas_h - 33)};
  }
};

void Pilot::fly() {
  const Player* player = find_player();
  if (!player)
    return;
  // With 24 steps between looks, views are taken at steps 0, 24 and 48 and fall due at 60, 84 and
  // 108, so several wait at once. The step count stands still while there is no player, so the
  // test for equality cannot miss a due step.
  if (m_step % m_skill.steps_between_looks == 0)
    m_views.push_back(look(player->m_phys.pos));
  if (!m_views.empty() && m_views.front().due_step == m_step) {
    act(m_views.front(), player->m_phys.pos);
    m_views.pop_front();
  }
  ++m_step;
}

real Pilot::error(real limit) {
  // The roll of 0 to 2000 becomes -1 to 1: with a limit of 8, a roll of 1500 gives 4.
  return limit * (static_cast<real>(m_random() % 2001) / 1000 - 1);
}

Pilot::View Pilot::look(Vec ship) {
  View view{.due_step = m_step + reaction_steps, .threats = {}, .target_x = {}, .safe_y = refuge_from_sweep()};
  for (Entity* entity : kvt::entity_mgr->entities()) {
    if (!is_hostile(*entity))
      continue;
    const Phys& phys = entity->m_phys;
    // Each axis errs on its own: at speed 200 and a share of 0.12, by up to 24 either way. The
    // place below is carried on with this misjudged velocity, so the two errors add up.
    const Vec velocity = phys.get_vel() + Vec{error(phys.speed), error(phys.speed)} * m_skill.velocity_error;
    const Vec pos = phys.pos + velocity * reaction_time + Vec{error(1), error(1)} * m_skill.place_error;
    const Hitbox* box = entity->get_hitbox();
    view.threats.push_back({pos, velocity, box ? box->radius : waking_cosmic_radius});
  }
  // Sorts by the distance to the threat's edge: one of radius 30 at 50 pixels (20) comes before
  // one of radius 4 at 30 pixels (26). The cut to `attention` then drops the farthest.
  std::ranges::stable_sort(view.threats, {}, [ship](const Threat& it) { return length(it.pos - ship) - it.radius; });
  view.threats.resize(std::min(view.threats.size(), m_skill.attention));

  if (const Entity* target = pick_target(ship))
    view.target_x = target->m_phys.pos.x + error(m_skill.aim_error);
  return view;
}

/// Near misses within the next 0.6 s; the sooner, the worse.
real Pilot::danger_of(const Move& move, Vec ship, const std::vector<Threat>& threats) {
  real danger = 0;
  for (int i = 1; i <= 15; ++i) {
    const real time = 0.04f * i;
    const Vec middle = move.pos_at(time, ship) + ship_middle;
    for (const Threat& threat : threats) {
      const real overlap = threat.radius + ship_radius - length(threat.pos + threat.velocity * time - middle);
      // An overlap of 10 pixels costs 750 at 0.04 s but only 50 at 0.6 s. Threats that stay clear
      // add nothing.
      danger += std::max<real>(overlap, 0) * 3 / time;
    }
  }
  return danger;
}

void Pilot::act(const View& view, Vec ship) const {
  const Vec goal(view.target_x.value_or(graphic::canvas_w / 2.f), view.safe_y.value_or(graphic::canvas_h - 70));
  const real tap = m_skill.steps_between_looks * step_time;
  Move best;
  real least = std::numeric_limits<real>::max();
  // Tries 36 moves. The distance to the goal is taken after one tap for both durations, so the
  // longer one differs only in its danger. As only a lower cost wins, ties go to the earlier
  // candidate: the short press, with focus, standing still.
  for (const real time : {tap, 3 * tap})
    for (const bool focus : {true, false})
      for (const int dx : {0, -1, 1})
        for (const int dy : {0, -1, 1}) {
          const Move move{dx, dy, focus, time};
          const real cost = length(goal - move.pos_at(tap, ship)) + danger_of(move, ship, view.threats);
          if (cost < least) {
            least = cost;
            best = move;
          }
        }

  // Every key is written, pressed or not, which also lets go of those held since the last
  // decision.
  key_state(keycode::left).pressed = best.dx < 0;
  key_state(keycode::right).pressed = best.dx > 0;
  key_state(keycode::up).pressed = best.dy < 0;
  key_state(keycode::down).pressed = best.dy > 0;
  key_state(keycode::focus).pressed = best.focus;
  key_state(keycode::shoot).pressed =
      !m_skill.saves_energy || (view.target_x && std::abs(*view.target_x - ship.x) < line_of_fire);
}
