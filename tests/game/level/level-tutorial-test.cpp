/*
 * Tests the tutorial as a player meets it, with keys, deaths and texts, and then its background
 * pattern and its drills one by one. A drill is a step that is called with the elapsed time until
 * it returns true. Most drills run while the world stands still, so the positions and speeds of
 * what they made can be compared with exact numbers afterwards. The drill with shooting enemies
 * needs a moving world and runs inside the game.
 */
#include "game/level/level-tutorial.hpp"

#include "core/locale.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/util/blend.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/level/tutorial/bullet-drills.hpp"
#include "game/level/tutorial/enemy-drills.hpp"
#include "game/level/tutorial/hints.hpp"
#include "support/expect.hpp"
#include "support/game/running-game.hpp"

namespace {

using kvt::keycode;
using Start = Running_game::Start;

TEST(Level_tutorial, shows_the_keys_until_each_has_been_tried) {
  Running_game game(Start::tutorial);
  const auto& level = game.level<Level_tutorial>();
  EXPECT_NEAR(game.run_until([&] { return !level.text().empty(); }, 5), 3.3, 0.02);

  const utf32 left = find_key_info(keycode::left)->name;
  // An untried key stands between spaces and a tried one in braces. The game must take a step
  // before the text can show the change.
  EXPECT_NE(level.text().find(U" -  " + left + U" \n"), utf32::npos);
  game.hold(keycode::left);
  game.step();
  EXPECT_NE(level.text().find(U" - {" + left + U"}\n"), utf32::npos);
  game.release(keycode::left);

  game.press(keycode::up);
  game.press(keycode::down);
  // Left, up and down have been tried by now, but the step ends only with the fourth key.
  EXPECT_EQ(level.steps_done(), 1);
  game.press(keycode::right);
  EXPECT_EQ(level.steps_done(), 2);
}

TEST(Level_tutorial, death_costs_one_step) {
  Running_game game(Start::tutorial);
  const auto& level = game.level<Level_tutorial>();
  const auto steps_done_after_dying_with = [&](int steps_done) {
    // Without collisions only the kill below can end the ship's life. The calls share one game, so
    // the awaited step counts have to rise from call to call.
    game.ship().m_status.collidable = false;
    game.run_until([&] { return level.steps_done() == steps_done; }, 200);
    game.ship().kill();
    EXPECT_NEAR(game.run_until([&] { return game.ship().m_status.live; }, 5), 4, 0.02);
    EXPECT_EQ(game.ship().m_phys.pos, Vec(256, 292));
    // Only the ship may be left, so the return to life also sweeps away the enemies and bullets of
    // the interrupted step.
    EXPECT_EQ(kvt::entity_mgr->live_count(), 1U);
    return level.steps_done();
  };
  EXPECT_EQ(steps_done_after_dying_with(0), 0);
  EXPECT_EQ(steps_done_after_dying_with(8), 7);
  EXPECT_EQ(steps_done_after_dying_with(13), 13) << "a dead ship must not get to the farewell";
  EXPECT_EQ(game.scene_name(), "game");
}

TEST(Level_tutorial, every_text_is_translated_and_fits_the_screen) {
  Running_game game(Start::arena);
  // The default locale comes last and so stays loaded after the test.
  for (const Str& locale : {Str("locales/EN.json"), kvt::default_locale_path}) {
    load_locale(locale);
    std::vector<utf32> texts{tutorial::motion_keys_text(), tutorial::shoot_key_text(), tutorial::focus_key_text()};
    // The texts are fetched after the locale is loaded, since they are copies in its language. A
    // text wider than 490 pixels would come too close to the edges of the 512 pixel screen.
    for (const char* key : {"wave_warning", "move_up", "energy_info", "end"})
      texts.push_back(get_locale_str(Str("tutorial.text.") + key));
    for (const utf32& text : texts) {
      EXPECT_EQ(text.find(U"_ERR_"), utf32::npos) << locale;
      EXPECT_LE(graphic::font->text_width(text), 490) << locale;
    }
  }
}

TEST(Level_tutorial, the_pattern_equals_its_plain_formula) {
  Running_game game(Start::arena);
  for (const bool dense : {false, true})
    for (const auto& [t, ox, oy] : {std::array<std::int64_t, 3>{0, 0, 0}, {317, -252, 9}, {2'000'003, 140, -277}}) {
      // Neither side is a multiple of 4, the block size that the shifts by 2 give, so the right
      // and lower blocks are cut off.
      Image expected(130, 70);
      for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
          // With t and the offsets at 0, the pixel (5, 6) has a = 1 * 1 = 1 and b = 5 ^ 6 = 3,
          // hence p = 16 and q = 0. The dense pattern blends 16 there and the other one 0. At t =
          // 2'000'003 the product a is near -2.5e11, which needs 64 bits.
          const auto a = ((x + t + ox) >> 2) * ((y - t + oy) >> 2);
          const auto b = (x + t - ox) ^ (y - t - oy);
          const auto p = ((a << 4) | t) ^ (a & t);
          const auto q = ((b >> 2) | t) ^ (b & t);
          expected(x, y) = blend_sub_safe(140, static_cast<Pal8>(dense ? q | p : q & p));
        }
      Image actual(130, 70);
      tutorial::draw_pattern(actual, t, ox, oy, dense);
      EXPECT_EQ(actual, expected) << t;
    }
}

/// Runs a drill in a world that stands still, so that everything stays where it was made.
class Drills : public testing::Test {
protected:
  /// Returns how long the drill took.
  Seconds run(Level_step drill) {
    int steps = 1;
    // A drill that never ends is stopped after 60 seconds of its own time, so the test fails on
    // the duration instead of hanging.
    while (!drill(1.0 / 240) && steps < 240 * 60)
      ++steps;
    // An update of zero length lists the new entities without moving them. The ship must not
    // collide by then, or it could be hit by what was made on top of it.
    game.ship().m_status.collidable = false;
    kvt::entity_mgr->update(0);
    return steps / 240.0;
  }

  Running_game game{Start::arena};
  tutorial::Screen screen;
};

TEST_F(Drills, border_bullets_are_forty_and_get_faster) {
  EXPECT_NEAR(run(tutorial::Spawner_border_bullet(screen)), 24, 0.2);
  const auto bullets = game.live("bullet");
  ASSERT_EQ(bullets.size(), 40U);
  // The 39 gaps between 84 and 154.2 make each bullet 1.8 faster than the one before.
  EXPECT_NEAR(bullets.front()->m_phys.speed, 84, 0.01);
  EXPECT_NEAR(bullets.back()->m_phys.speed, 154.2, 0.01);
  for (const Entity* bullet : bullets) {
    // The bullets start at the border, so a point 100 pixels along the flight lies on the screen
    // only if they fly inwards.
    const Vec inside = bullet->m_phys.pos + unit_vec(bullet->m_phys.get_vel()) * 100;
    EXPECT_TRUE(inside.x > 0 && inside.x < 512 && inside.y > 0 && inside.y < 384);
  }
}

TEST_F(Drills, sweeps_go_up_and_down_twice) {
  run(tutorial::Up_speed_test());
  std::vector<real> heights;
  for (const Entity* bullet : game.live("bullet"))
    if (bullet->m_phys.pos.x < 0)
      heights.push_back(bullet->m_phys.pos.y);
  // Each sweep ends with the pair of its turn.
  ASSERT_EQ(heights.size(), 15U + 15 + 16 + 15);
  // Neighbours in a sweep are 25 pixels apart: 379 - 13 * 25 = 54 at index 13. Index 14 is the
  // turn at -30, and the way back starts at -5 and reaches -5 + 13 * 25 = 320 at index 28.
  const std::pair<int, real> marks[] = {{0, 379},  {13, 54},  {14, -30}, {15, -5}, {28, 320},
                                        {29, 414}, {30, 389}, {44, 39},  {60, 414}};
  for (const auto& [index, y] : marks)
    EXPECT_EQ(heights[index], y) << index;
}

TEST_F(Drills, the_energy_test_sends_three_waves_of_full_rows) {
  // The text is set beforehand to show that the drill clears it.
  screen.m_text = U"hint";
  EXPECT_NEAR(run(tutorial::Energy_test(screen)), 3 * (8 * 0.3666 + 3), 0.2);
  EXPECT_EQ(game.live("enemy").size(), 3U * 8 * 11);
  EXPECT_EQ(screen.m_text, U"");
}

TEST_F(Drills, the_focus_grid_narrows_to_64_pixels) {
  EXPECT_NEAR(run(tutorial::Focus_test(screen)), 37, 0.02);
  const auto shots = game.live("enemy.tutorial.bullet");
  // The first two shots are neighbouring columns, so their distance is the width of the grid at
  // its start.
  EXPECT_NEAR(shots[1]->m_phys.pos.x - shots[0]->m_phys.pos.x, 109, 0.2);
  // The last volley: eight columns and six rows.
  EXPECT_EQ(shots[shots.size() - 7]->m_phys.pos, Vec(25 + 7 * 64, -20));
  EXPECT_EQ(shots.back()->m_phys.pos, Vec(-20, 25 + 5 * 64));
  EXPECT_TRUE(screen.m_focus_bg);
  EXPECT_EQ(screen.m_text, U"");
}

TEST_F(Drills, a_stream_of_enemies_ends_when_the_last_has_left) {
  game.ship().m_status.collidable = false;
  tutorial::Spawner_enemy_shoot drill;
  // The last pair enters after 8 seconds and needs 454 pixels at 60 a second.
  EXPECT_NEAR(game.run_until([&] { return drill(1.0 / 240); }, 30), 8 + 454.0 / 60, 0.1);
  const auto shots = game.live("enemy.tutorial.bullet");
  ASSERT_FALSE(shots.empty());
  for (const Entity* shot : shots) {
    const Vec way = unit_vec(shot->m_phys.get_vel());
    // The first vector is at right angles to the flight, so the product is the distance between
    // the ship and the shot's line. The ship has not moved, which keeps the aim valid for old
    // shots too.
    EXPECT_NEAR(dot({way.y, -way.x}, game.ship().m_phys.pos - shot->m_phys.pos), 0, 1) << "its line misses the ship";
  }
}

} // namespace
