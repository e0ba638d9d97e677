/*
 * Flies the player's ship in a running arena: steering, screen edges, shooting and energy,
 * abilities and death. Several tests change the ship's definition through ship_with(), then either
 * update the ship alone with chosen keys or let the whole game run. Speeds in the definition come
 * out 60 times as large in the velocities, so a max_speed of 4 gives 240.
 */
#include "game/entity/camera.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/player/ability/ability-dummy.hpp"
#include "game/entity/player/bound-off-screen.hpp"
#include "support/expect.hpp"
#include "support/game/running-game.hpp"

namespace {

using kvt::keycode;

class Ship : public testing::Test {
protected:
  /// A new ship with these keys of its definition changed.
  Player& ship_with(const Str& keys) {
    game.redefine(R"({"player.boo.dark": {)" + keys + "}}");
    return game.replace_ship({256, 192});
  }

  /// Runs one update of the ship alone with exactly these keys held.
  void update(const std::vector<keycode>& keys) {
    // Keys are released before and after, so none held earlier or left over can steer the ship.
    release_all_keys();
    for (const keycode key : keys)
      game.hold(key);
    game.ship().update(1.0 / 240);
    release_all_keys();
  }

  std::vector<Entity*> bullets() {
    // New bullets are not on the list before the next step, so each call also moves the game on.
    game.step();
    return game.live("bullet.player");
  }

  Running_game game{Running_game::Start::arena};
};

TEST_F(Ship, steers_by_the_keys) {
  // Up gives 240 * 1.5 = 360 and down 240 * 0.5 = 120. With focus the speed is 2 * 60 = 120,
  // without the boosts, and a diagonal shares it out over both directions.
  Player& ship = ship_with(R"("max_speed": 4, "focus_speed": 2, "boost_up": 1.5, "boost_down": 0.5)");
  const real diagonal = 120 / std::sqrt(2.f);
  const std::pair<std::vector<keycode>, Vec> cases[] = {
      {{keycode::right}, {240, 0}},
      {{keycode::left, keycode::right}, {0, 0}},
      {{keycode::up, keycode::down, keycode::left}, {-240, 0}},
      {{keycode::up}, {0, -360}},
      {{keycode::down}, {0, 120}},
      {{keycode::up, keycode::focus}, {0, -120}},
      {{keycode::up, keycode::left, keycode::focus}, {-diagonal, -diagonal}},
  };
  for (const auto& [keys, velocity] : cases) {
    // Leaves no motion from the row before.
    ship.m_phys.speed = 0;
    update(keys);
    EXPECT_LT(length(ship.m_phys.get_vel() - velocity), 0.01) << velocity.x << ", " << velocity.y;
  }
}

TEST_F(Ship, as_shipped_crosses_the_screen_in_two_seconds_stops_at_once_and_stays_on_it) {
  Phys& phys = game.ship().m_phys;
  phys.pos.x = 20;
  game.hold(keycode::right);
  EXPECT_NEAR(game.run_until([&] { return phys.pos.x > 480; }, 5), 2, 0.4);
  game.release(keycode::right);
  game.run_for(0.1);
  EXPECT_EQ(phys.speed, 0);
  EXPECT_LT(phys.pos.x, 490);

  game.hold(keycode::left);
  game.hold(keycode::up);
  game.run_for(6, 0);
  EXPECT_LT(length(phys.pos - Vec(15, 2)), 2);
}

TEST_F(Ship, an_edge_takes_three_quarters_of_the_speed) {
  Phys& phys = game.ship().m_phys;
  phys.pos = {300, -5};
  phys.speed = 100;
  Bound_off_screen{10, 10, 200, 200}(game.ship(), 0);
  // The far limit is exclusive, so x ends at 199.
  EXPECT_EQ(phys.pos, Vec(199, 10));
  // Two edges are crossed at once, yet the speed is cut only once: 25, not 6.25.
  EXPECT_EQ(phys.speed, 25);
}

TEST_F(Ship, a_volley_ends_when_the_energy_does) {
  Player& ship =
      ship_with(R"("shoot": {"shoot_timer": 0, "shoot_price": 5, "energy_regen": 1, "default_shoot_count": 3})");
  EXPECT_EQ(ship.m_energy, 0);
  // Enough for two shots of the three: 11 - 2 * 5 = 1, and the update's regeneration adds 1.
  ship.m_energy = 11;
  update({keycode::shoot});
  EXPECT_EQ(ship.m_energy, 2);
  EXPECT_EQ(bullets().size(), 2U);
}

TEST_F(Ship, bullets_carry_its_velocity_and_focus_narrows_them) {
  Player& ship = ship_with(R"("force": 0, "focus_force": 0, "shoot": {"shoot_timer": 0, "shoot_price": 0,
    "default_shoot_count": 40, "shoot_speed": 5, "deg_spread_shoot": 30, "deg_focused_shoot": 0})");
  ship.m_phys.set_vel({100, 0});
  update({keycode::shoot, keycode::focus});
  ASSERT_EQ(bullets().size(), 40U);
  for (Entity* bullet : bullets()) {
    // The ship's 100 to the right plus the shot's 5 * 60 = 300 upwards.
    EXPECT_LT(length(bullet->m_phys.get_vel() - Vec(100, -300)), 0.1);
    // Keeps this volley out of the next count.
    bullet->m_status.live = false;
  }

  // At rest, so that the bullets' angles show the spread alone: 30 in all, 15 to each side of 270.
  ship.m_phys.speed = 0;
  update({keycode::shoot});
  real widest = 0;
  for (const Entity* bullet : bullets())
    widest = std::max(widest, std::abs(bullet->m_phys.deg - 270));
  EXPECT_GT(widest, 10);
  EXPECT_LE(widest, 15.01);
}

TEST_F(Ship, its_death_shakes_the_camera_ends_its_abilities_and_leaves_it_the_player) {
  Player& ship = game.ship();
  ship.give_ability(std::make_unique<Ability_dummy>());
  const auto hit = [&](std::int64_t damage) {
    game.spawn("bullet.hunter", ship.m_phys.pos + Vec(0, 6)).m_dmg = damage;
    game.step(3);
  };
  hit(1);
  EXPECT_EQ(ship.m_hp, ship.m_hp_max - 1);
  EXPECT_EQ(kvt::camera->shake(), 0);

  // One point more than the ship has left after the first hit.
  hit(ship.m_hp_max);
  EXPECT_FALSE(ship.m_status.live);
  EXPECT_GT(kvt::camera->shake(), 0.3);
  EXPECT_TRUE(ship.abilities().empty());
  EXPECT_EQ(find_player(), &ship);
}

TEST_F(Ship, drops_an_ability_at_level_0_and_holds_one_for_each_id) {
  Player& ship = game.ship();
  ship.give_ability(std::make_unique<Ability_dummy>());
  EXPECT_TRUE(has_text(log_of([&] { ship.give_ability(std::make_unique<Ability_dummy>()); }), "dummy d-tor"));
  Ability& dummy = *ship.abilities().at(Ability_dummy::ID);
  EXPECT_TRUE(has_text(log_of([&] { dummy.on_upgrade(); }), "dummy upgraded. New lvl = 2"));
  // Level 2 goes back to 1, which keeps the ability. At level 0 it is dropped by the next step,
  // and dummy is still used for one more downgrade before that.
  dummy.on_downgrade();
  game.step();
  EXPECT_EQ(ship.abilities().size(), 1U);
  dummy.on_downgrade();
  dummy.on_downgrade();
  game.step();
  EXPECT_TRUE(ship.abilities().empty());
}

TEST_F(Ship, without_any_energy_it_is_drawn_without_its_contour) {
  Player& ship = ship_with(R"("energy_max": 0)");
  for (int frame = 0; frame < 30; ++frame) {
    game.run_for(1.0 / 60);
    EXPECT_TRUE(ship.m_status.disable_contour);
  }
}

TEST_F(Ship, a_faulty_definition_is_an_error) {
  EXPECT_TRUE(has_text(error_of([&] { ship_with(R"("shoot": null)"); }), "shoot"));
  EXPECT_TRUE(
      has_text(error_of([&] { ship_with(R"("animation": {"name": "none", "contour_bf": null})"); }), "animation"));
}

} // namespace
