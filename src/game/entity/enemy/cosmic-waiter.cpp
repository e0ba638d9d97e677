/*
 * Loads a start speed and an acceleration, both scaled from file units, and hands them once to
 * each new waiter; its motion follows from these and the fixed angle, with no update of its own.
 */
#include "game/entity/enemy/cosmic-waiter.hpp"

#include "util/json-util.hpp"

Cosmic_waiter::Loader::Loader(const json& entry)
    : Proto_enemy::Loader(entry), m_start_speed(json_as<real>(required_key(entry, "start_speed")) * file_speed_scale),
      m_accel(json_as<real>(required_key(entry, "accel")) * file_speed_scale) {}

Entity* Cosmic_waiter::Loader::operator()(Entity* master, Vec pos) {
  constexpr real down_deg = 90;
  auto& waiter = spawn<Cosmic_waiter>(master, pos);
  waiter.m_phys.deg = down_deg;
  waiter.m_phys.set_speed(m_start_speed);
  waiter.m_phys.accel = m_accel;
  waiter.m_anim_ctx.m_speed_scale = 0;
  return &waiter;
}
