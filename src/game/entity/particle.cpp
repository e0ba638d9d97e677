/*
 * Counts a particle's life down and thins out its drawing while rendering lags.
 */
#include "game/entity/particle.hpp"

#include "core/graphic-settings.hpp"
#include "core/timing.hpp"

void Particle::update(Delta_time dt) {
  Entity::update(dt);
  // The kill comes one update after the countdown reaches zero.
  if (m_lifetime > 0)
    m_lifetime -= dt;
  else if (m_status.kill_by_timeout)
    kill();
}

void Particle::draw(Image& dst, Vec offset) {
  const bool blinks = graphic::render_lag && graphic::blink_particles;
  if (!blinks || m_uid % 2U == graphic::frame_count % 2)
    Entity::draw(dst, offset);
}
