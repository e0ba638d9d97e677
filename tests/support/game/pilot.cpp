#include "support/game/pilot.hpp"
#include "core/graphic-settings.hpp"
#include "core/keys.hpp"
#include "engine/graphic/animation/hitbox.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/player/player.hpp"
#include <algorithm>
#include <limits>

namespace {

using kvt::keycode;

constexpr int steps_between_looks = 24;
constexpr real ship_speed = 250;
constexpr real focus_speed = 125;
constexpr real ship_radius = 12;
constexpr Vec ship_middle{0, 6};

struct Threat {
  Vec pos, velocity;
  real radius;
};

struct Move {
  int dx = 0, dy = 0;
  bool focus = false;
};

bool is_hostile(const Entity& entity) {
  const Entity_status status = entity.m_status;
  return status.live && !status.out_of_screen && (status.is_enemy || (status.is_bullet && !status.ignore_player));
}

std::vector<Threat> look_around() {
  std::vector<Threat> threats;
  for (Entity* entity : kvt::entity_mgr->entities())
    if (const Hitbox* box = is_hostile(*entity) ? entity->get_hitbox() : nullptr)
      threats.push_back({entity->m_phys.pos, entity->m_phys.get_vel(), box->radius + ship_radius});
  return threats;
}

/// The enemy above the ship that is the least way aside.
const Entity* pick_target(Vec ship) {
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

/// How bad it is to make this move for one or two looks and then to stand: near misses, and the way left to `goal`.
real cost_of(Move move, real move_time, Vec ship, Vec goal, const std::vector<Threat>& threats) {
  const Vec velocity = unit_vec({move.dx, move.dy}) * (move.focus ? focus_speed : ship_speed);
  const auto pos_at = [&](real time) {
    const Vec pos = ship + velocity * std::min(time, move_time);
    return Vec(std::clamp<real>(pos.x, 15, graphic::canvas_w - 16), std::clamp<real>(pos.y, 2, graphic::canvas_h - 33));
  };
  real cost = length(goal - pos_at(0.1f));
  for (int i = 1; i <= 15; ++i) {
    const real time = 0.04f * i;
    for (const Threat& threat : threats) {
      const real overlap = threat.radius + 4 - length(threat.pos + threat.velocity * time - pos_at(time) - ship_middle);
      cost += std::max<real>(overlap, 0) * 3 / time;
    }
  }
  return cost;
}

Move best_move(Vec ship, Vec goal) {
  const auto threats = look_around();
  Move best;
  real least = std::numeric_limits<real>::max();
  for (const real move_time : {0.1f, 0.25f})
    for (const bool focus : {true, false})
      for (const int dx : {0, -1, 1})
        for (const int dy : {0, -1, 1})
          if (const real cost = cost_of({dx, dy, focus}, move_time, ship, goal, threats); cost < least) {
            least = cost;
            best = {dx, dy, focus};
          }
  return best;
}

} // namespace

void Pilot::fly() {
  if (m_steps++ % steps_between_looks == 0 && find_player())
    decide();
}

/// The bullets of a sweep are told by their damage. The fast ones climb and the slow ones sink.
void Pilot::watch_for_sweeps() {
  const Entity* newest = nullptr;
  for (Entity* entity : kvt::entity_mgr->entities())
    if (is_hostile(*entity) && entity->m_status.is_bullet && entity->as_collidable()->m_dmg == 4000)
      if (!newest || entity->m_uid > newest->m_uid)
        newest = entity;
  if (!newest)
    m_safe_y.reset();
  else
    m_safe_y = newest->m_phys.speed > 200 ? 10 : graphic::canvas_h - 35;
}

void Pilot::decide() {
  const Vec ship = find_player()->m_phys.pos;
  const Entity* target = pick_target(ship);
  watch_for_sweeps();
  const Vec goal(target ? target->m_phys.pos.x : graphic::canvas_w / 2.f, m_safe_y.value_or(graphic::canvas_h - 70));
  const Move move = best_move(ship, goal);

  key_state(keycode::left).pressed = move.dx < 0;
  key_state(keycode::right).pressed = move.dx > 0;
  key_state(keycode::up).pressed = move.dy < 0;
  key_state(keycode::down).pressed = move.dy > 0;
  key_state(keycode::focus).pressed = move.focus;
  key_state(keycode::shoot).pressed = target && std::abs(target->m_phys.pos.x - ship.x) < 45;
}
