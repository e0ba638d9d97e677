/*
 * Turns the JSON entry of the dark ship into settings, then builds ships from them. The
 * constructor reads and checks the entry, multiplies speeds and forces by `file_speed_scale`, and
 * leaves the firing keys to `load_shooting`. The call operator adds a ship, makes it the manager's
 * player and copies the settings in, so one loader can make ship after ship.
 */
#include <algorithm>

#include "engine/graphic/animation/anim.hpp"
#include "engine/graphic/sprite/sprite.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/player/bound-off-screen.hpp"
#include "game/entity/player/player-dark.hpp"
#include "game/entity/util/play-area.hpp"
#include "util/error.hpp"
#include "util/json-util.hpp"

namespace {

/// The positions at which the first picture of the animation lies wholly on the canvas.
Bound_off_screen screen_bound(const Anim& anim) {
  Vec offset;
  Vec size;
  if (const Sprite_ctx* upright = anim.frames().front().get_from_xfrag(0)) {
    offset = upright->offset;
    if (const auto sprite = upright->sprite.lock())
      size = {sprite->width(), sprite->height()};
  }
  // The sprite's corner lies at position plus offset. With a canvas 800 wide, a sprite 40 wide and
  // an x offset of -20, x may run from 20 up to but not including 780. Without a sprite, size and
  // offset stay zero and the whole canvas is allowed.
  const Vec end = canvas_size() - size - offset;
  return {.left = -offset.x, .top = -offset.y, .right = end.x, .bottom = end.y};
}

} // namespace

Player_dark::Loader::Loader(const json& entry) {
  m_collidable_info.load(entry);
  const json& animation = required_key(entry, "animation");
  m_anim_info.load(animation);
  // `screen_bound` takes the first frame without a check of its own, so an animation that has none
  // must be stopped here.
  kvt::require(m_anim_info.anim && !m_anim_info.anim->frames().empty(), "the player needs an animation with frames");
  const auto blink_percent = json_value<double>(animation, "percent_level_for_blink", 0);
  m_settings.window_star_len = json_value<real>(animation, "window_star_len", 0);

  m_force = json_value<real>(entry, "force", 0) * file_speed_scale;
  m_focus_force = json_value<real>(entry, "focus_force", 0) * file_speed_scale;
  m_settings.max_speed = json_value<real>(entry, "max_speed", 0) * file_speed_scale;
  m_settings.focus_speed = json_value<real>(entry, "focus_speed", 0) * file_speed_scale;
  m_fuel = json_value<std::int32_t>(entry, "fuel", 0);
  m_energy_max = json_value<std::int32_t>(entry, "energy_max", 0);
  // A percentage of the full energy: 2000 at 25 percent gives a level of 500.
  m_settings.blink_level = static_cast<real>(static_cast<double>(m_energy_max) * blink_percent * 0.01);
  m_settings.boost_up = json_value<real>(entry, "boost_up", 0);
  m_settings.boost_down = json_value<real>(entry, "boost_down", 0);
  load_shooting(required_key(entry, "shoot"));
}

void Player_dark::Loader::load_shooting(const json& shoot) {
  m_settings.shoot_period = json_value<Seconds>(shoot, "shoot_timer", 0);
  m_settings.shoot_price = json_value<std::int32_t>(shoot, "shoot_price", 0);
  m_settings.energy_regen = json_value<std::int32_t>(shoot, "energy_regen", 0);
  m_settings.shoot_count = read_count(shoot, "default_shoot_count", 0);
  m_settings.spread_deg = json_value<real>(shoot, "deg_spread_shoot", 0);
  m_settings.focused_spread_deg = json_value<real>(shoot, "deg_focused_shoot", 0);
  m_settings.shoot_speed = json_value<real>(shoot, "shoot_speed", 0) * file_speed_scale;
}

Entity* Player_dark::Loader::operator()(Entity* master, Vec pos) {
  // Never in the slot of a dead ship, which stays the player until now.
  auto& ship = kvt::entity_mgr->add<Player_dark>();
  kvt::entity_mgr->set_player(&ship);
  prepare(ship, master, pos);
  m_collidable_info.accept(ship);
  m_anim_info.accept(ship);
  ship.m_update_cbs.emplace_back(screen_bound(*m_anim_info.anim));

  // Only the starting value: `Player_dark::steer` sets it again in each update, from the normal or
  // the focused force.
  ship.m_phys.decel = std::max<real>(m_force, 0);
  ship.m_force = m_force;
  ship.m_focus_force = m_focus_force;
  // Must follow `m_collidable_info.accept`, which fills in `m_hp`.
  ship.m_hp_max = ship.m_hp;
  ship.m_energy_max = m_energy_max;
  ship.m_fuel = ship.m_fuel_max = m_fuel;
  ship.m_settings = m_settings;
  ship.m_shoot_timer = Timer(m_settings.shoot_period, 1);
  return &ship;
}
