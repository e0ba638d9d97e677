/*
 * Holds the life cycle that entities share: birth with a uid, the step, and death by flags that
 * the manager acts on later. The uid counter is one for the whole program, not one per manager.
 */
#include "game/entity/entity.hpp"

#include "game/entity/util/play-area.hpp"
#include "util/math.hpp"

namespace {

constexpr int out_of_screen_margin = 50;

Uid last_uid = 0;

} // namespace

Entity::Entity(Type_id type_id) : m_uid(++last_uid), m_type_id(type_id) {
  m_status.live = true;
}

void Entity::update(Delta_time dt) {
  // Saved before the motion, so that it holds the start of the step.
  m_old_pos = m_phys.pos;
  m_old_pos_ready = true;
  m_anim_ctx.update(dt, m_status);
  update_effects(dt);
  if (!m_status.disable_motion)
    m_phys.update(dt);
  for (const Update_cb& callback : m_update_cbs)
    callback(*this, dt);
  // Judged after the callbacks, so a move made by one of them counts. The manager reads it in its
  // next step.
  m_status.out_of_screen = !is_near_canvas(m_phys.pos, out_of_screen_margin);
}

void Entity::on_remove() {
  m_status.removed = true;
  for (const Event_cb& callback : m_remove_cbs)
    callback(*this);
}

void Entity::on_kill() {
  // Cleared before the callbacks, so a new request made by one of them is not lost.
  m_status.killme = false;
  for (const Event_cb& callback : m_kill_cbs)
    callback(*this);
}

void Entity::kill() {
  m_status.live = false;
  m_status.killme = true;
  m_status.removeme = true;
}

real Entity::facing_deg(real own_deg, real turn) const {
  constexpr double deg_per_uid = 22.5;
  if (m_status.fixed_deg)
    return wrap_deg(own_deg);
  const real deg = wrap_deg(own_deg + turn);
  const bool by_uid = m_status.rnd_deg || m_status.rnd_deg_evr_frame;
  // With an own angle of 10, a turn of 30 and uid 3 this is 40 + 67.5 = 107.5. The added angle
  // repeats every 16 uids.
  return by_uid ? wrap_deg(static_cast<real>(deg + m_uid * deg_per_uid)) : deg;
}

void Entity::reset_uid_counter() {
  last_uid = 0;
}

Snapshot Entity::save_uid_counter() {
  return Snapshot(last_uid);
}

void Entity::restore_uid_counter(const Snapshot& saved) {
  last_uid = saved.get<Uid>();
}
