/*
 * Runs a level from a script: an opening blink, background layers switched on one after another,
 * and enemy waves in between. The constructor sets the collider, places the player and builds the
 * whole script; an update then runs the base class's death watch, the script and the background,
 * in that order. Building the script only stores the spawners, and enemies are made when a spawner
 * is called. The steps hold references into the level that owns them. Successive waiters are
 * linked by two fields, which carry the growing acceleration and the alternating aim.
 */
#include "game/level/level-space.hpp"

#include "core/game-settings.hpp"
#include "core/graphic-settings.hpp"
#include "game/entity/collider/colliders.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/player/player.hpp"
#include "game/entity/util/play-area.hpp"
#include "game/level/level-mgr.hpp"
#include "game/util/blink-text.hpp"
#include "game/util/ranges.hpp"

namespace {

using Spawner = Spwan_and_wait_for_death::Spawner;

constexpr int outside = 30; ///< how far beyond an edge the enemies enter
// Cosmics appear inside the canvas, at least this far from its edges, while hunters and waiters
// start beyond an edge.
constexpr int cosmic_margin = 120;
// Added after each waiter that was made: the first gets no bonus, the second 420, the third 840.
constexpr real waiter_accel_step = 420;

/// The opening: the screen is cleared ever more often, so the smear of the first frames dies away.
struct Bg_blink {
  Space_background& background;
  Seconds duration;
  // Initialised from the member above, so the two must stay in this order.
  Seconds left = duration;

  bool operator()(Delta_time dt) {
    // The threshold sinks from 1 towards 0: with 3 of 6 seconds left it is 0.5.
    const bool clear = rand_real_fast() > left / duration;
    left -= dt;
    const bool over = left <= 0;
    // The last call must clear, as the background keeps the flag it was last given and would go on
    // smearing after the blink.
    background.set_clear_frame(clear || over);
    return over;
  }
};

Level_step wave(Seconds limit, Spawner spawner) {
  return Spwan_and_wait_for_death(std::move(spawner), limit);
}

// The positions move into the returned closure, so it owns them and no hunter exists before it is
// called.
Spawner hunters(std::vector<Vec> positions) {
  return [positions = std::move(positions)] {
    Entity_refs spawned;
    for (const Vec pos : positions)
      spawned.emplace_back(kvt::entity_mgr->make(nullptr, "enemy.cosmic.hunter", pos));
    return spawned;
  };
}

Spawner cosmics(int count) {
  return [count] {
    const Vec margin(cosmic_margin, cosmic_margin);
    Entity_refs spawned;
    for (int i = 0; i < count; ++i) {
      const Vec pos = rand_point(margin, canvas_size() - margin);
      spawned.emplace_back(kvt::entity_mgr->make(nullptr, "enemy.cosmic", pos));
    }
    return spawned;
  };
}

void announce_the_end() {
  constexpr Seconds duration = 10;
  kvt::effect_mgr->add(std::make_shared<Blink_text>(U"дальше уровень недоделан, ничего не будет", duration));
}

// The zero vector stands for "no position". The tutorial stores the player's position here when it
// finishes, so the ship can go on from the same spot.
Vec start_pos() {
  const Vec handed_over = kvt::level_mgr->m_player_start_pos;
  return handed_over == Vec{} ? canvas_centre() : handed_over;
}

} // namespace

Level_space::Level_space() {
  kvt::static_camera = true;
  set_default_collider();
  kvt::entity_mgr->make(nullptr, player_kind, start_pos());
  m_script = make_script();
}

Level_script Level_space::make_script() {
  const int w = graphic::canvas_w;
  const int h = graphic::canvas_h;
  const double mid_x = w * 0.5;
  const int mid_y = h / 2;
  // Rounded down, so 5 * fifth may end up to 4 pixels short of the right edge.
  const int fifth = w / 5;
  const int left = -outside;
  const int right = w + outside;
  const int top = -outside;

  // One step, copied into each slot that names it below. The copies call back into this level, so
  // bonus and aim carry on from one waiter to the next.
  const Level_step waiter = wave(6, [this] { return spawn_waiter(); });
  const auto show = [this](void (Space_background::*layer)()) {
    return instant_step([this, layer] { (m_background.*layer)(); });
  };

  // clang-format off
  return {
    Bg_blink{.background = m_background, .duration = 6},
    show(&Space_background::show_stars),
    show(&Space_background::show_galaxy_1),
    waiter, waiter, waiter, waiter, waiter, waiter, waiter, waiter, waiter,
    wave(20, hunters({{mid_x, top}})),
    wave(20, hunters({{mid_x - 100, top}, {mid_x + 100, top}})),
    wave(20, hunters({{0, top}, {mid_x, top}, {w, top}})),
    wave(20, hunters({{left, mid_y}, {right, mid_y}})),
    wave(60, cosmics(1)),
    show(&Space_background::show_galaxy_3),
    wave(10, hunters({{left, h}, {right, h}})),
    wave(20, hunters({{left, h}, {left, 0}, {right, h}, {right, 0}})),
    wave(30, hunters({{0, top}, {fifth, top}, {2 * fifth, top}, {3 * fifth, top}, {4 * fifth, top}, {5 * fifth, top}})),
    waiter, waiter,
    show(&Space_background::show_galaxy_2),
    wave(120, cosmics(2)),
    wave(20, hunters({{left, mid_y}, {right, mid_y}})),
    wave(80, hunters({{left, h}, {left, mid_y}, {left, 0}, {right, h}, {right, mid_y}, {right, 0}})),
    wave(120, cosmics(3)),
    instant_step(announce_the_end),
  };
  // clang-format on
}

/// Each waiter dives faster than the last, and every second one at the player.
Entity_refs Level_space::spawn_waiter() {
  const real x = rand_between(outside, static_cast<real>(graphic::canvas_w - outside));
  // If nothing was made, both waiter fields stay as they are, and the next waiter gets the bonus
  // and aim meant for this one.
  Entity* made = kvt::entity_mgr->make_required(nullptr, "enemy.cosmic.waiter", {x, -outside});
  if (!made)
    return {};
  Entity& waiter = *made;
  const Entity* player = kvt::entity_mgr->player();
  // Without a player the random column stands, but the turn to aim is still used up below.
  if (m_aim_waiter && player) {
    // Only the column comes from the player, predicted or present; the waiter still enters above
    // the upper edge.
    const bool lead = rand_uint(0, 2) == 1;
    waiter.m_phys.pos.x = lead ? predict_target_pos(waiter.m_phys, player->m_phys).x : player->m_phys.pos.x;
  }
  waiter.m_phys.accel += m_waiter_accel_bonus;
  m_waiter_accel_bonus += waiter_accel_step;
  m_aim_waiter = !m_aim_waiter;
  return {&waiter};
}

void Level_space::update(Vec player_velocity, Delta_time dt) {
  Level::update(player_velocity, dt);
  // Runs before the background, so a layer that a step switches on already moves in the same tick.
  level_script_update(m_script, dt);
  m_background.update(player_velocity, dt);
}
