/*
 * Runs the ship through its updates and draws. An update restores energy and lets the base class
 * do its part before the keys are read, so steering sets the velocity for the update after it.
 * Firing spends the energy that updates restore, and drawing reads the same energy to choose the
 * contour and the length of the stars.
 */
#include "game/entity/player/player-dark.hpp"

#include <algorithm>
#include <array>

#include "core/keys.hpp"
#include "engine/graphic/animation/anim.hpp"
#include "engine/graphic/util/light.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/util/periods.hpp"
#include "game/util/ranges.hpp"
#include "util/math.hpp"

namespace {

using kvt::keycode;

constexpr real diagonal = 0.70710677f;
constexpr real up_deg = 270;
constexpr real muzzle_width = 14;

/// Along the wings, from the nose.
constexpr std::array<Vec, 9> star_points{
    {{0, 0}, {-3, 2}, {3, 2}, {-6, 5}, {6, 5}, {-9, 8}, {9, 8}, {-12, 11}, {12, 11}}};
constexpr int star_chance = 16; ///< a star shines when a random byte is no larger

/// -1, 0 or 1; opposite keys cancel.
int key_axis(keycode negative, keycode positive) {
  return int{is_pressed(positive)} - int{is_pressed(negative)};
}

} // namespace

void Player_dark::update(Delta_time dt) {
  m_energy = std::min(m_energy + m_settings.energy_regen, m_energy_max);
  // Renewed in each update, so a ship hurt from 100 down to 60 deals 60 from then on.
  m_dmg = m_hp;
  Player::update(dt);

  const bool focus = is_pressed(keycode::focus);
  steer(focus);
  // The timer is given time only while the key is down. A `m_shoot_rate_mul` of 2 gives it twice
  // the time, so volleys come twice as often.
  if (is_pressed(keycode::shoot))
    for_each_period(m_shoot_timer, dt * m_shoot_rate_mul, [&] { fire_volley(focus); });
}

void Player_dark::steer(bool focus) {
  const real top_speed = focus ? m_settings.focus_speed : m_settings.max_speed;
  m_phys.decel = std::max<real>(0, focus ? m_focus_force : m_force);

  const int dx = key_axis(keycode::left, keycode::right);
  const int dy = key_axis(keycode::up, keycode::down);
  if (dx == 0 && dy == 0)
    return;
  // Two keys give (1, 1), which is 1.414 long; the factor brings it back to 1, so a diagonal push
  // is no stronger than a straight one.
  const Vec direction = Vec(dx, dy) * (dx != 0 && dy != 0 ? diagonal : 1);
  // The push is a whole top speed, so a resting ship reaches it in one update. The cut below
  // lowers only the speed and keeps the mixed direction.
  m_phys.set_vel(m_phys.get_vel() + direction * top_speed);
  m_phys.set_speed(std::min(top_speed, m_phys.speed));

  if (!focus && dy != 0)
    boost(dy < 0 ? m_settings.boost_up : m_settings.boost_down);
}

void Player_dark::boost(real factor) {
  const Vec vel = m_phys.get_vel();
  m_phys.set_vel({vel.x, vel.y * factor});
  // The limit scales too: a top speed of 300 with a factor of 1.5 allows 450. A factor below 1
  // also limits the sideways part, as the whole speed is cut.
  m_phys.set_speed(std::min(m_settings.max_speed * factor, m_phys.speed));
}

void Player_dark::fire_volley(bool focus) {
  // The energy is checked again for each bullet, so a volley can stop part-way: 25 energy at a
  // price of 10 pays for two bullets out of five.
  for (std::uint32_t i = 0; i < m_settings.shoot_count && m_energy >= m_settings.shoot_price; ++i) {
    spend_energy(m_settings.shoot_price);
    fire_bullet(focus ? m_settings.focused_spread_deg : m_settings.spread_deg);
  }
}

void Player_dark::fire_bullet(real spread_deg) {
  const Vec muzzle = m_phys.pos + Vec(rand_real(-muzzle_width / 2, muzzle_width / 2), 0);
  Entity* made = kvt::entity_mgr->make_required(this, "bullet.player.small", muzzle);
  if (!made)
    return;
  Phys& bullet = made->m_phys;
  bullet.deg = up_deg;
  bullet.set_speed(m_settings.shoot_speed);
  // The bullet inherits the ship's motion. The spread is turned in afterwards, because `set_vel`
  // replaces the angle.
  bullet.set_vel((m_phys.get_vel() + bullet.get_vel()) * m_bullet_vel_mul);
  bullet.deg = wrap_deg(bullet.deg + rand_between(-spread_deg / 2, spread_deg / 2));
}

void Player_dark::draw(Image& dst, Vec offset) {
  if (m_status.disable_render)
    return;
  Player::draw(dst, offset);
  blink_contour();
  draw_stars(dst);
}

real Player_dark::energy_ratio() const {
  return ratio<real>(m_energy, m_energy_max);
}

/// Decides the contour of the next frame.
void Player_dark::blink_contour() {
  // Above the level the contour flickers at random. Otherwise it shows with a chance equal to the
  // energy ratio, so 20 of 100 shows it in about one draw of five.
  const bool charged = static_cast<real>(m_energy) > m_settings.blink_level;
  m_anim_ctx.m_contour_bf = charged ? blend_past : blend_readable;
  m_status.disable_contour = charged ? rand_bool() : rand_real_fast() >= energy_ratio();
}

void Player_dark::draw_stars(Image& dst) const {
  const Sprite_ctx* sprite = m_anim_ctx.current_direction(facing_deg());
  if (!sprite)
    return;
  // The stars follow the ship as it was drawn: between two steps, and shaken by the camera.
  const Vec nose = m_anim_ctx.m_draw_pos - sprite->offset;
  Light star{.timer = 1, .duration = 1};
  star.flags = {.grow = true, .flicker = true, .cross_rays = true, .diagonal_rays = true, .no_spot = true};
  for (const Vec point : star_points) {
    // The values 0 to 16 pass, 17 of 256, so each point shines in about one draw of 15.
    if (rand_byte() > star_chance)
      continue;
    star.radius = saturate_cast<std::uint64_t>(rand_real_fast() * energy_ratio() * m_settings.window_star_len);
    star.draw(dst, nose + point);
  }
}
