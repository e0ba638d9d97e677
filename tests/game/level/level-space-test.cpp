/*
 * Plays the space level in a running game, either with a pilot at the controls or by killing each
 * wave as it appears, and checks its scrolling sky on its own. Most waiting goes through
 * run_until, which advances the game until a condition holds or the given seconds are over. Game
 * time, not real time, therefore sets the limits.
 */
#include "game/level/level-space.hpp"

#include <algorithm>

#include "core/timing.hpp"
#include "game/util/effect-mgr.hpp"
#include "support/expect.hpp"
#include "support/game/pilot.hpp"
#include "support/game/running-game.hpp"

namespace {

using Start = Running_game::Start;

/// Waits for the next wave and returns its enemies, after ending the one before.
std::vector<Entity*> next_wave(Running_game& game) {
  // Enemies left alive would satisfy the wait below at once. If no wave comes within 7 seconds the
  // result is empty, which ends the loop of the test on the order of waves.
  for (Entity* enemy : game.live("enemy"))
    enemy->kill();
  game.run_until([&] { return !game.live("enemy").empty(); }, 7);
  return game.live("enemy");
}

TEST(Level_space, a_ship_kept_alive_sees_all_steps_and_the_closing_banner) {
  Running_game game(Start::space);
  const auto& level = game.level<Level_space>();
  EXPECT_EQ(level.steps_left(), 29U);
  Pilot pilot;
  int steps = 0;
  const auto play = [&] {
    // Health is refilled before each step, so the run tests the script and not the pilot's luck.
    game.ship().m_hp = game.ship().m_hp_max;
    pilot.fly();
    if (++steps % 120 == 0)
      game.draw();
    return level.steps_left() == 0;
  };
  // The time limits add up to 592 seconds; a pilot who wins the fights is much faster.
  ASSERT_GT(game.run_until(play, 450), 0);

  // The canvas starts in one flat colour, so a changed pixel near the middle proves that the
  // banner was drawn.
  Image canvas(512, 384, 100);
  graphic::frame_count = 0;
  kvt::effect_mgr->draw(canvas);
  EXPECT_NE(canvas(256, 230), 100);
  game.run_for(12, 0);
  EXPECT_EQ(game.scene_name(), "game");
}

TEST(Level_space, a_practised_pilot_often_survives_the_waves_and_a_newcomer_does_not) {
  const auto survives = [](Pilot::Skill skill, unsigned seed) {
    Running_game game(Start::space, seed);
    Pilot pilot(skill, seed);
    const auto play = [&] {
      pilot.fly();
      return game.level<Level_space>().steps_left() == 0 || !game.ship().m_status.live;
    };
    game.run_until(play, 600);
    return game.ship().m_status.live;
  };
  // It wins about two games of three, so any change of the dice would break a test of one game.
  int wins = 0;
  // The loop stops at the second win, so the count cannot pass 2. With two wins in three games,
  // eight games bring fewer than two only about once in 400 tries.
  for (unsigned seed = 1; seed <= 8 && wins < 2; ++seed)
    wins += survives(Pilot::practised, seed);
  EXPECT_EQ(wins, 2);
  EXPECT_FALSE(survives(Pilot::newcomer, 1));
}

TEST(Level_space, the_waves_come_in_their_order) {
  Running_game game(Start::space);
  game.ship().m_status.collidable = false;
  Str waves;
  for (auto wave = next_wave(game); !wave.empty(); wave = next_wave(game)) {
    const Str& kind = wave.front()->m_name;
    // A wave is written as its size and the first letter after the last dot of its first enemy's
    // name, so two enemies whose name ends in ".hunter" would give "2h".
    waves += std::to_string(wave.size()) + kind[kind.rfind('.') + 1] + " ";
  }
  EXPECT_EQ(waves, "1w 1w 1w 1w 1w 1w 1w 1w 1w 1h 2h 3h 2h 1c 2h 4h 6h 1w 1w 2c 2h 6h 3c ");
}

TEST(Level_space, each_waiter_is_faster_and_every_second_one_is_aimed) {
  Running_game game(Start::space);
  game.ship().m_phys.pos.x = 20;
  const real first_accel = next_wave(game).at(0)->m_phys.accel;
  for (int i = 1; i < 5; ++i) {
    const Phys& waiter = next_wave(game).at(0)->m_phys;
    EXPECT_FLOAT_EQ(waiter.accel, first_accel + 420.f * i);
    // The ship waits at x = 20, far from the middle, so a waiter at that x was aimed. That must
    // hold for i = 1 and 3 and fail for 2 and 4.
    EXPECT_EQ(std::abs(waiter.pos.x - 20) < 0.1, i % 2 == 1) << i;
  }
}

TEST(Level_space, starts_where_the_last_level_left_the_ship) {
  Running_game game(Start::space);
  EXPECT_EQ(game.ship().m_phys.pos, Vec(256, 192));
  // The start position has to be set before set_level, which places the ship.
  kvt::level_mgr->m_player_start_pos = {100, 200};
  kvt::level_mgr->set_level(make_level<Level_space>);
  EXPECT_EQ(game.ship().m_phys.pos, Vec(100, 200));
}

TEST(Level_space, smears_at_first_but_never_after_the_opening) {
  Running_game game(Start::space);
  Level& level = game.level<Level>();
  const auto clears = [&] {
    Image canvas(512, 384, pal8::white);
    level.draw_bg(canvas);
    // A smearing background leaves the white canvas mostly as it was, while a clearing one paints
    // over more than half of it.
    return std::ranges::count(canvas.pixels(), pal8::white) < canvas.size() / 2;
  };
  EXPECT_FALSE(clears());
  // In one step that long, the last draw of the dice can only say "smear".
  level.update({}, 6);
  EXPECT_TRUE(clears());
}

TEST(Space_background, drifts_against_the_ship_and_never_shows_an_edge) {
  Running_game game(Start::arena);
  Space_background sky;
  sky.set_clear_frame(false);
  sky.show_stars();
  const auto picture = [&](Pal8 ground) {
    Image canvas(512, 384, ground);
    sky.draw(canvas);
    return canvas;
  };
  sky.update({}, 9);
  sky.update({}, 0);
  const Image before = picture(pal8::black);

  // 16 pixels left and 16 down, which the dither's pattern does not notice.
  const double time = 16 / 1.875;
  // This solves (speed + 1) * 0.03333 * 0.025 * time = 16 for the speed, about 2249. The pixel at
  // (16, 100) must then turn up at (0, 116), which the comparison of the two rows checks for 496
  // pixels.
  sky.update({16 / (0.03333 * 0.025 * time) - 1, 0}, time);
  const Image after = picture(pal8::black);
  EXPECT_NE(after, before);
  EXPECT_TRUE(std::ranges::equal(before.row(100).subspan(16), after.row(116).first(512 - 16)));

  for (const real speed : {1e5f, -1e5f}) {
    sky.update({speed, 0}, 1000);
    // A gap in the sky would let the ground through, so equal pictures over white and black show
    // that it covers the canvas even after a huge drift.
    EXPECT_EQ(picture(pal8::white), picture(pal8::black));
  }
}

} // namespace
