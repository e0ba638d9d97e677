/*
 * Adds abilities, camera shake and the sound listener to a collidable entity. An update runs the
 * collision part first, then the abilities, and last moves the listener to where the ship now is.
 * A draw puts the ship between the two passes of its abilities.
 */
#include "game/entity/player/player.hpp"

#include <algorithm>

#include "engine/sound/sound-mgr.hpp"
#include "engine/sound/sound-space.hpp"
#include "game/entity/camera.hpp"
#include "game/entity/entity-mgr.hpp"
#include "util/math.hpp"

namespace {

constexpr real listener_z = -0.1f;

void shake_camera() {
  if (kvt::camera)
    kvt::camera->add_shake(Camera::max_shake);
}

} // namespace

Player::Player() : Collidable(type_id_of<Player>()) {
  m_status.is_player = true;
  m_status.layer_up = true;
  m_status.ignore_bound = true;
}

void Player::update(Delta_time dt) {
  Collidable::update(dt);
  update_abilities(dt);
  // Only a collision that kills leaves the flag set.
  if (m_status.collided)
    shake_camera();
  move_listener();
}

void Player::move_listener() const {
  if (kvt::sound_mgr)
    kvt::sound_mgr->set_listener_pos(to_sound_space(m_phys.pos, listener_z));
}

void Player::draw(Image& dst, Vec offset) {
  for (const auto& [id, ability] : abilities())
    ability->draw_before(dst, offset);
  Collidable::draw(dst, offset);
  for (const auto& [id, ability] : abilities())
    ability->draw_after(dst, offset);
}

void Player::on_kill() {
  Collidable::on_kill();
  // A dead ship can remain the manager's player, and it holds no abilities from here on.
  clear_abilities();
  shake_camera();
}

void Player::spend_energy(std::int64_t amount) {
  // Worked out in `real` so that the factor may be a fraction: 10 at 0.5 takes 5.
  const real left = static_cast<real>(m_energy) - static_cast<real>(amount) * m_energy_cost_mul;
  m_energy = std::max<std::int64_t>(0, saturate_cast<std::int64_t>(left));
}

Player* find_player() {
  // The cast also gives null when the manager's player is not a `Player`.
  return kvt::entity_mgr ? dynamic_cast<Player*>(kvt::entity_mgr->player()) : nullptr;
}
