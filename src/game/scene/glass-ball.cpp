/*
 * Moves the ball under gravity, drag and bounces. `step` changes the speed, then the position, and
 * `bounce` folds the position back into the range. While the ball lies on the floor the rest timer
 * runs down and `draw` shows the ball more and more rarely; when it has run out, `launch` throws
 * the ball again from a random place.
 */
#include "game/scene/glass-ball.hpp"

#include "core/graphic-settings.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/sound/sound-mgr.hpp"
#include "engine/sound/sound-space.hpp"
#include "game/entity/util/phys.hpp"
#include "game/scene/glass-hit-sfx.hpp"
#include "util/random.hpp"

namespace {

// In pixels and seconds.
constexpr real launch_speed = 24'000;
constexpr real gravity = 1800;
// The share of the speed lost per second: 24000 * 0.12 is 2880 at launch, more than gravity adds.
constexpr real drag = 0.12f;
constexpr real restitution = 0.39999998f; ///< what a bounce leaves of the speed towards the wall
constexpr double wall_slip = 0.99;        ///< and of the speed along it
constexpr real quiet_floor_speed = 60;    ///< slower bounces off the floor are silent, or a resting ball would rattle
constexpr real rest_speed = 300;
constexpr real rest_height = 2;

} // namespace

Glass_ball::Glass_ball() : m_sprite(sprite_store.find("graphic/images/misc/red glass ball.png")) {
  if (!m_sprite)
    return;
  // The range of the top left corner: a picture 40 wide on a canvas 640 wide gives 600, and one
  // larger than the canvas gives 0. `launch` draws from this range, so it is set first.
  m_max_pos = {std::max(graphic::canvas_w - m_sprite->width(), 0), std::max(graphic::canvas_h - m_sprite->height(), 0)};
  launch();
  kvt::sound_mgr->set_listener_pos(to_sound_space(m_max_pos / 2));
}

void Glass_ball::launch() {
  m_pos.y = rand_real_fast(m_max_pos.y);
  m_pos.x = rand_real_fast(m_max_pos.x);
  // Without this the blur would stretch from the old resting place to the new start.
  m_old_pos = m_pos;
  m_vel = deg_to_vec(rand_real_fast(360)) * launch_speed;
  m_rest_timer.restart();
}

void Glass_ball::step(Delta_time dt) {
  if (!m_sprite)
    return;

  const auto over_step = [dt](Vec rate) { return Vec(rate.x * dt, rate.y * dt); };
  m_vel += over_step(Vec(0, gravity) - m_vel * drag);
  m_old_pos = m_pos;
  m_pos += over_step(m_vel);
  bounce();

  if (!is_resting())
    m_rest_timer.restart();
  else if (m_rest_timer.update(dt) > 0)
    launch();
}

void Glass_ball::bounce() {
  const auto reflect = [this](real Vec::*across, real Vec::*along, real wall) {
    // Mirrors the overshoot: with the wall at 600, position 630 becomes 570.
    m_pos.*across = 2 * wall - m_pos.*across;
    m_vel.*across *= -restitution;
    m_vel.*along = static_cast<real>(m_vel.*along * wall_slip);
  };

  if (m_pos.x < 0) {
    reflect(&Vec::x, &Vec::y, 0);
    play_glass_hit_sfx(m_pos);
  }
  // Not an `else`: with a range of 600, a ball at -700 is mirrored to 700, past this wall, and is
  // brought back to 500 here.
  if (m_pos.x >= m_max_pos.x) {
    reflect(&Vec::x, &Vec::y, m_max_pos.x);
    play_glass_hit_sfx(m_pos);
  }
  if (m_pos.y < 0) {
    reflect(&Vec::y, &Vec::x, 0);
    play_glass_hit_sfx(m_pos);
  }
  if (m_pos.y >= m_max_pos.y) {
    reflect(&Vec::y, &Vec::x, m_max_pos.y);
    // From standstill on the floor, a step of 1/60 second adds 1800 / 60 = 30 and the bounce
    // leaves about 12, well under the limit.
    if (std::abs(m_vel.y) > quiet_floor_speed)
      play_glass_hit_sfx(m_pos);
  }
}

bool Glass_ball::is_resting() const {
  // Both must hold: at the top of a low arc the ball is slow too, but not on the floor.
  return length(m_vel) <= rest_speed && m_pos.y >= m_max_pos.y - rest_height;
}

void Glass_ball::draw(Image& dst) const {
  // Compares the share of rest time left with a random number: 0.475 of 1.9 seconds gives 0.25, so
  // the picture shows less often than with a full timer.
  if (m_sprite && m_rest_timer.left / m_rest_timer.period > rand_real_unlocked())
    insert_motion_blur(dst, *m_sprite, m_old_pos, m_pos);
}
