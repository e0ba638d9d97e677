/*
 * Drives an enemy through three phases, the first two ended by timers. The loader turns the
 * definition into one settings block, and start copies it into each new entity. Every update runs
 * the base step, the stars and the pull in whatever phase it is, and after them the work of the
 * current phase. Bullets are fired only in the last phase, which nothing here leaves.
 */
#include "game/entity/enemy/cosmic.hpp"

#include "core/graphic-settings.hpp"
#include "engine/graphic/animation/anim-mgr.hpp"
#include "game/entity/enemy/aim.hpp"
#include "game/util/periods.hpp"
#include "game/util/ranges.hpp"
#include "util/error.hpp"
#include "util/json-util.hpp"

namespace {

/// Steps of the star field across the canvas. It reaches a little beyond every edge.
constexpr int star_columns = 12;
constexpr int star_rows = 9;

// The share of the period still to run: 0.5 s left of 2 s gives 0.25.
double part_left(const Timer& timer) {
  return ratio<double>(timer.left, timer.period);
}

} // namespace

void Cosmic::start(const Settings& settings) {
  // Copied first, because show takes the contour from m_settings.
  m_settings = settings;
  m_status.layer_up = false;
  m_status.no_restart_anim = true;
  show(settings.closed_anim);
  m_heat_distort = std::make_shared<Heat_distort>(settings.heat_distort_settings);
  m_status.disable_heat_distort = true;
  m_fade_in_timer = Timer(settings.fade_in_time);
  m_eyes_open_timer = Timer(settings.eyes_open_timeout);
  m_shoot_timer = timer_at_random_phase(settings.shoot_period);
  m_particle_timer = timer_at_random_phase(settings.particle_period);
}

void Cosmic::show(const Anim* anim) {
  m_anim_ctx.set_anim(anim);
  m_anim_ctx.m_deg = 0;
  m_anim_ctx.set_contour(m_settings.light_mask);
  m_anim_ctx.m_blend_f = blend_avr_max;
  m_anim_ctx.m_contour_bf = blend_past;
}

void Cosmic::update(Delta_time dt) {
  // Set before the base update, so it goes by the phase in which the previous update ended.
  m_status.no_restart_anim = m_phase == Phase::eyes_closed;
  Proto_enemy::update(dt);
  for_each_period(m_particle_timer, dt, [this] { strew_stars(); });
  pull();
  // A phase that ends hands over to the next within the same update.
  if (m_phase == Phase::fading_in)
    fade_in(dt);
  if (m_phase == Phase::eyes_closed)
    wait_for_eyes(dt);
  if (m_phase == Phase::eyes_open)
    for_each_period(m_shoot_timer, dt, [this] { fire_volley(); });
}

// Even rows are shifted by half a step. Columns run from -1 to 13 and rows from -1 to 10, so one
// call asks for 15 * 12 = 180 stars. The extra ones also cover what the integer division of the
// canvas size cuts off.
void Cosmic::strew_stars() {
  static const Str star_kind = "particle.blink.star";
  const int step_x = graphic::canvas_w / star_columns;
  const int step_y = graphic::canvas_h / star_rows;
  for (int row = -1; row <= star_rows + 1; ++row) {
    const double stagger = row % 2 == 0 ? 0.5 : 0;
    for (int column = -1; column <= star_columns + 1; ++column)
      kvt::entity_mgr->make(this, star_kind, {(column + stagger) * step_x, row * step_y});
  }
}

/// Until the eyes open the pull swells to half its power twice, as a timer that has fired is full again.
void Cosmic::pull() {
  // With both timers full this is 1 - 0.5 * (1 + 1) = 0. Halfway through the fade-in it is 1 - 0.5
  // * (0.5 + 1) = 0.25; it nears 0.5, falls back to 0 and climbs again with the second timer.
  const double strength =
      m_phase == Phase::eyes_open ? 1 : 1 - 0.5 * (part_left(m_fade_in_timer) + part_left(m_eyes_open_timer));
  const auto power = static_cast<real>(m_settings.magnet_power * strength);
  if (power > 0 && m_settings.magnet_range > 0)
    kvt::entity_mgr->add_scatter({.pos = m_phys.pos,
                                  .range = m_settings.magnet_range,
                                  .power = power,
                                  .kind = Scatter::Kind::pull,
                                  .no_shake = true});
}

/// Only the contour shows, more and more often.
void Cosmic::fade_in(Delta_time dt) {
  const bool over = m_fade_in_timer.update(dt) != 0;
  // A fired timer is full again, so without the test of over the last fade-in update could hide
  // the contour, and nothing later in this class would show it again.
  m_status.disable_contour = !over && part_left(m_fade_in_timer) > rand_real_fast();
  m_anim_ctx.m_speed_scale = over ? 1 : 0;
  m_anim_ctx.m_blend_f = over ? blend_diff : blend_none;
  if (over)
    m_phase = Phase::eyes_closed;
}

void Cosmic::wait_for_eyes(Delta_time dt) {
  if (m_eyes_open_timer.update(dt) == 0)
    return;
  m_phase = Phase::eyes_open;
  // This also replaces the blend mode that fade_in left behind.
  show(m_settings.open_anim);
  m_status.disable_heat_distort = false;
}

void Cosmic::fire_volley() {
  for (int i = 0; i < m_settings.bullet_count; ++i)
    fire_bullet();
}

/// Every second bullet, by chance, leads the player.
void Cosmic::fire_bullet() {
  const Vec pos = m_phys.pos + deg_to_vec(rand_real(0, 360)) * m_settings.bullet_spawn_range;
  Entity* bullet = kvt::entity_mgr->make_required(this, m_settings.bullet, pos);
  if (!bullet)
    return;
  // Otherwise this enemy's own pull would act on the bullet.
  bullet->m_status.ignore_scatter = true;
  Phys& phys = bullet->m_phys;
  // The prediction works from phys, so the assumed mean speed has to stand there until the angle
  // is known; the real start speed replaces it below.
  phys.set_speed(m_settings.bullet_predict_speed);
  const bool lead = rand_fast3_step() % 2 != 0;
  const Entity* player = kvt::entity_mgr->player();
  phys.deg = aim_deg(phys.pos, lead && player ? predict_target_pos(phys, player->m_phys) : target_pos());
  phys.accel = m_settings.bullet_accel;
  phys.set_speed(m_settings.bullet_speed);
}

Cosmic::Loader::Loader(const json& entry) : Proto_enemy::Loader(entry) {
  const auto number = [&entry](const Str& key) { return json_as<real>(required_key(entry, key)); };
  const auto seconds = [&entry](const Str& key) { return json_as<Seconds>(required_key(entry, key)); };
  const auto names = json_as<Strs>(required_key(entry, "animations"));
  kvt::require(names.size() >= 2, "\"animations\" needs two names: eyes closed and eyes open");
  m_settings = {
      .closed_anim = anim_mgr->find_anim(names[0]).get(),
      .open_anim = anim_mgr->find_anim(names[1]).get(),
      .light_mask = light_mask_of(names[0]),
      .fade_in_time = seconds("fade_in_time"),
      .eyes_open_timeout = seconds("eyes_open_timeout"),
      .shoot_period = read_period(entry, "shoot_timer"),
      .particle_period = read_period(entry, "particle_timer"),
      .magnet_range = number("magnet_range"),
      .magnet_power = number("magnet_power") * file_speed_scale,
      .bullet_spawn_range = number("bullet_spawn_range"),
      .bullet_speed = number("bullet_speed") * file_speed_scale,
      .bullet_accel = number("bullet_accel") * file_speed_scale,
      .bullet_predict_speed = number("bullet_predict_speed") * file_speed_scale,
      .bullet = json_as<Str>(required_key(entry, "bullet")),
      .heat_distort_settings = Heat_distort::load(required_key(entry, "heat_distort")),
      .bullet_count = read_count(entry, "bullet_count"),
  };
  // The open animation is first used when the eyes open, so a missing one is reported at loading
  // instead of in the middle of a game.
  kvt::require(m_settings.open_anim, "animation \"{}\" not found", names[1]);
}

Entity* Cosmic::Loader::operator()(Entity* master, Vec pos) {
  auto& cosmic = spawn<Cosmic>(master, pos);
  cosmic.start(m_settings);
  return &cosmic;
}
