/*
 * Drives an enemy that homes in on the player and fires at intervals, with a spinning foreground
 * whose hitbox is joined to that of its body. The loader reads and checks the settings once, and
 * `start` copies them into each hunter. From then on `update` spins, runs the base update, steers
 * and shoots, in that order, while `draw` and `get_hitbox` combine the foreground with what
 * `Proto_enemy` supplies.
 */
#include "game/entity/enemy/cosmic-hunter.hpp"

#include "engine/graphic/animation/anim-mgr.hpp"
#include "game/entity/enemy/aim.hpp"
#include "game/util/periods.hpp"
#include "game/util/ranges.hpp"
#include "util/error.hpp"
#include "util/json-util.hpp"
#include "util/math.hpp"

void Cosmic_hunter::start(const Settings& settings) {
  m_settings = settings;
  m_foreground.set_anim(settings.foreground);
  m_shoot_timer = timer_at_random_phase(settings.shoot_period);
  m_rot_dir = rand_fast3_step() % 2 != 0;
  // The health that `spin` divides by, so `start` has to run once the hunter has its health and
  // position.
  m_spawn_hp = m_hp;
  m_phys.set_speed(settings.speed);
  m_phys.deg = aim_deg(m_phys.pos, target_pos());
  m_status.fixed_deg = true;
}

void Cosmic_hunter::update(Delta_time dt) {
  // The spin goes on without a player, while the base update, steering and shooting pause.
  spin(dt);
  const Entity* player = kvt::entity_mgr->player();
  if (!player)
    return;
  Proto_enemy::update(dt);
  steer(player->m_phys);
  for_each_period(m_shoot_timer, dt, [&] { fire(player->m_phys); });
}

void Cosmic_hunter::spin(Delta_time dt) {
  // The spin slows with lost health: at half of `m_spawn_hp` it has half its initial speed.
  const double rot_spd = m_settings.initial_rot_spd * ratio<double>(m_hp, m_spawn_hp);
  m_foreground.m_deg = m_rot_deg;
  m_rot_deg = wrap_deg(static_cast<real>(m_rot_deg + (m_rot_dir ? rot_spd : -rot_spd) * dt));
}

/// The next motion step turns it towards the player by the shorter way.
void Cosmic_hunter::steer(const Phys& player) {
  // This points from the player to the hunter, opposite to the way to go. With a heading of 0 and
  // the player at 270, it is 90, which is at most 180, so the turn is inverted. With the player at
  // 90 it is 270, and the turn is not.
  const real away_deg = aim_deg(player.pos, m_phys.pos);
  m_phys.invert_rot = wrap_deg(away_deg - m_phys.deg) <= 180;
  m_phys.rot_speed = m_settings.rotate_speed;
}

/// Half of the shots lead the player, a quarter go straight at it and a quarter stray.
void Cosmic_hunter::fire(const Phys& player) {
  Entity* bullet = kvt::entity_mgr->make_required(this, m_settings.bullet_name, m_phys.pos);
  if (!bullet)
    return;
  bullet->m_status.ignore_scatter = true;
  Phys& phys = bullet->m_phys;
  // Set before the angle is chosen, since `predict_target_pos` is handed the bullet's motion.
  phys.set_speed(m_settings.bullet_speed);
  switch (rand_uint(0, 3)) {
    case 1: phys.deg = aim_deg(phys.pos, player.pos); break;
    case 2:
      phys.deg = wrap_deg(aim_deg(phys.pos, player.pos) + rand_between(-m_settings.shoot_deg, m_settings.shoot_deg));
      break;
    default: phys.deg = aim_deg(phys.pos, predict_target_pos(phys, player));
  }
}

void Cosmic_hunter::draw(Image& dst, Vec offset) {
  if (!m_status.disable_render)
    m_foreground.draw(dst, *this, offset);
  Proto_enemy::draw(dst, offset);
}

const Hitbox* Cosmic_hunter::get_hitbox() {
  const Hitbox* foreground = m_settings.foreground->hitbox_at(facing_deg(m_foreground.m_deg, m_rot_deg));
  const Hitbox* body = Proto_enemy::get_hitbox();
  // Joining copies polygons, so it is done only when either source has changed. The centre and
  // radius stay those of the foreground.
  if (foreground != m_joined_foreground || body != m_joined_body) {
    m_joined_foreground = foreground;
    m_joined_body = body;
    m_hitbox = *foreground;
    if (body)
      m_hitbox.polygons.insert(m_hitbox.polygons.end(), body->polygons.begin(), body->polygons.end());
  }
  return &m_hitbox;
}

Cosmic_hunter::Loader::Loader(const json& entry) : Proto_enemy::Loader(entry) {
  const json& animation = required_key(entry, "animation");
  const auto foreground_name = json_value<Str>(animation, "foreground_name", "");
  m_settings = {
      .foreground = anim_mgr->find_anim(foreground_name).get(),
      .bullet_name = json_value<Str>(entry, "bullet_name", ""),
      .shoot_period = read_period(entry, "shoot_timer", 0),
      .speed = json_value<real>(entry, "speed", 0) * file_speed_scale,
      .rotate_speed = json_value<real>(entry, "rotate_speed", 0) * file_speed_scale,
      .bullet_speed = json_value<real>(entry, "bullet_speed", 0) * file_speed_scale,
      .shoot_deg = json_value<real>(entry, "shoot_deg", 0),
      .initial_rot_spd = json_value<real>(animation, "initial_rot_spd", 8) * file_speed_scale,
  };
  // Checked at load, because `get_hitbox` uses the foreground without a null test.
  kvt::require(m_settings.foreground && m_settings.foreground->base_hitbox(),
               "the hunter's foreground \"{}\" is no animation with a hitbox", foreground_name);
  kvt::require(has_animation(), "the hunter needs an animation for its body");
}

Entity* Cosmic_hunter::Loader::operator()(Entity* master, Vec pos) {
  auto& hunter = spawn<Cosmic_hunter>(master, pos);
  hunter.start(m_settings);
  return &hunter;
}
