/*
 * Works out how far to shift the world when drawing, from the player's position and a shake that
 * fades with time.
 */
#include "game/entity/camera.hpp"

#include <algorithm>

#include "core/game-settings.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/util/play-area.hpp"
#include "util/random.hpp"

Camera::Camera() : m_pos(canvas_centre()) {}

void Camera::add_shake(double amount) {
  m_shake = std::clamp(static_cast<real>(m_shake + amount), 0.f, max_shake);
}

void Camera::update(Delta_time dt) {
  m_shake = std::max(m_shake - dt, 0.0);
}

Vec Camera::offset() const {
  // Scaled so that the full shake of 0.37 moves the view by 9 pixels.
  constexpr double pixels_per_shake = 9 / 0.37;
  const Entity* player = kvt::entity_mgr ? kvt::entity_mgr->player() : nullptr;
  if (!player)
    return {};
  // Moves the player to the camera's point: with the camera at (400, 300) and the player at (300,
  // 200), the world shifts by (100, 100).
  const Vec base = kvt::static_camera ? Vec{} : m_pos - player->m_phys.pos;
  const Vec direction = deg_to_vec(rand_real_fast(360));
  const double jitter = m_shake * pixels_per_shake;
  return {base.x + direction.x * jitter, base.y + direction.y * jitter};
}
