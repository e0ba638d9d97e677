/*
 * Reads a particle kind from JSON once and stamps its settings on each particle it makes. The
 * constructor only fills fields. The call operator obtains an entity, runs `prepare` and the
 * animation settings on it, then sets the ways it may die and its braking.
 */
#include "game/entity/particle-loader.hpp"

#include "game/entity/entity-mgr.hpp"
#include "game/entity/particle.hpp"
#include "util/json-util.hpp"
#include "util/random.hpp"

Particle_loader::Particle_loader(const json& entry)
    : m_rand_deg(json_value(entry, "rand_deg", false)),
      m_kill_by_end_anim(json_value(entry, "kill_by_end_anim", false)),
      m_kill_by_end_frame(json_value(entry, "kill_by_end_frame", false)),
      m_lifetime(json_value<real>(entry, "lifetime", 0)),
      m_decel(std::max(json_value<real>(entry, "force", 0) * file_speed_scale, 0.f)) {
  m_anim_info.load_from_entry(entry);
}

Entity* Particle_loader::operator()(Entity* master, Vec pos) {
  auto& particle = kvt::entity_mgr->obtain<Particle>();
  prepare(particle, master, pos);
  m_anim_info.accept(particle);
  particle.m_status.kill_by_end_anim = m_kill_by_end_anim;
  particle.m_status.kill_by_end_frame = m_kill_by_end_frame;
  particle.m_phys.decel = m_decel;
  if (m_lifetime > 0) {
    particle.m_status.kill_by_timeout = true;
    particle.m_lifetime = m_lifetime;
  }
  // Comes after `accept`, which sets the angle to `default_deg` and would overwrite the random
  // one.
  if (m_rand_deg) {
    particle.m_status.rnd_deg = true;
    particle.m_anim_ctx.m_deg = wrap_deg(rand_real(0, 360));
  }
  return &particle;
}
