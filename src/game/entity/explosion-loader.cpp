/*
 * Turns one request into a queued shock wave and a number of debris entities. The debris is made
 * through the manager by kind name, so the limit on entities and the check for kinds that make
 * themselves apply to each piece.
 */
#include "game/entity/explosion-loader.hpp"

#include "game/entity/entity-mgr.hpp"
#include "game/util/ranges.hpp"
#include "util/json-util.hpp"
#include "util/random.hpp"

namespace {

/// Pixels per second for each unit of "particles_range".
constexpr real debris_speed_scale = 390;

} // namespace

Explosion_loader::Explosion_loader(const json& entry)
    : m_power(json_value<real>(entry, "power", 0) * file_speed_scale), m_range(json_value<real>(entry, "range", 0)),
      m_max_debris_speed(json_value<real>(entry, "particles_range", 0) * debris_speed_scale),
      m_particle_count(read_count(entry, "particle_count", 0)), m_names(json_value<Strs>(entry, "names", {})) {
  m_anim_info.load(required_key(entry, "animation"));
  if (const json* heat = json_find(entry, "heat_distort"))
    m_heat_distort = Heat_distort::load(*heat);
}

Entity* Explosion_loader::operator()(Entity* master, Vec pos) {
  // The wave is only queued here and acts in the manager's next scatter pass. It needs both a
  // power and a range above 0.
  if (m_power > 0 && m_range > 0)
    kvt::entity_mgr->add_scatter({.pos = pos, .range = m_range, .power = m_power});
  if (!m_names.empty())
    for (int i = 0; i < m_particle_count; ++i)
      throw_debris(master, pos);
  return nullptr;
}

void Explosion_loader::throw_debris(Entity* master, Vec pos) const {
  // Drawn anew for each piece, so one burst can mix kinds. The caller has made sure that the list
  // is not empty.
  const Str& name = m_names[rand_index(m_names.size())];
  Entity* made = kvt::entity_mgr->make_required(master, name, pos);
  // The world is full: this piece is dropped without an error.
  if (!made)
    return;
  Entity& debris = *made;
  m_anim_info.accept(debris);
  debris.m_status.ignore_master = true;
  debris.m_status.ignore_self_type = true;

  const real speed = rand_between(0, m_max_debris_speed);
  const Vec direction = deg_to_vec(rand_real(0, 360));
  // The random push is added to the velocity that the piece already has. A "particles_range" of 2
  // gives pushes of up to 780 pixels per second.
  debris.m_phys.set_vel(debris.m_phys.get_vel() + direction * speed);
  // Each piece gets its own copy, so a change to one does not reach the others or the loader.
  debris.m_heat_distort = std::make_shared<Heat_distort>(m_heat_distort);
}
