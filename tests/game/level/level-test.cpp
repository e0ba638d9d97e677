/*
 * Tests what levels are built on: the script of steps, the watch over a dead ship, the manager
 * that goes from level to level, the table of levels and the wave that waits for its enemies.
 * Scripts, levels and waves are driven by calls that pass the elapsed time, so the tests can cross
 * a time limit in a few calls.
 */
#include "core/task.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/level/level-empty.hpp"
#include "game/level/level-table.hpp"
#include "game/level/util/level-script.hpp"
#include "game/level/util/wave.hpp"
#include "support/expect.hpp"
#include "support/game/running-game.hpp"
#include "util/str-util.hpp"

namespace {

using Start = Running_game::Start;

TEST(Level_script, finishes_one_step_a_call) {
  Str trace;
  Level_script script{instant_step([&] { trace += 'a'; }), instant_step([&] { trace += 'b'; })};
  for (int call = 0; call < 3; ++call) {
    level_script_update(script, 1, {[&](Delta_time) { trace += '.'; }});
    trace += '|';
  }
  // Each call finishes one step, even an instant one, and then runs the extra callback. The third
  // call finds the script empty and runs neither.
  EXPECT_EQ(trace, "a.|b.||");
}

TEST(Level, the_death_watch_adds_up_the_time_spent_dead) {
  Running_game game(Start::arena);
  Level& level = game.level<Level>();
  int calls = 0;
  // The callback clears itself while it runs and then reads its captured string. This works only
  // if the level keeps the callable alive during the call; the 100 characters are there to make a
  // destroyed capture show.
  level.m_on_finish = [&level, &calls, name = Str(100, 'x')] {
    level.m_on_finish = nullptr;
    calls += name == Str(100, 'x');
  };
  const auto spend = [&](bool live, Seconds time) {
    game.ship().m_status.live = live;
    level.update({}, time);
  };
  spend(false, 3);
  // Time alive neither counts nor resets the sum: 3 + 0.75 stays below the limit of 4 seconds, and
  // the last 0.25 reaches it.
  spend(true, 10);
  spend(false, 0.75);
  EXPECT_EQ(calls, 0);
  spend(false, 0.25);
  EXPECT_EQ(calls, 1);
  spend(false, 10);
  EXPECT_EQ(calls, 1);
}

TEST(Level_mgr, a_failing_maker_keeps_its_place_and_the_last_one_ends_the_game) {
  Running_game game(Start::arena);
  bool broken = true;
  Level_mgr levels({[&] {
    kvt::require(!broken, "broken");
    return make_level<Level_empty>();
  }});
  // The error reaches the caller and the failed maker is not skipped, so the next call tries it
  // again.
  EXPECT_EQ(error_of([&] { levels.level_order_update(); }), "broken");
  broken = false;
  levels.level_order_update();
  EXPECT_EQ(levels.level_name(), "Empty");
  EXPECT_FALSE(levels.levels_over());

  levels.drop_level();
  levels.level_order_update();
  EXPECT_TRUE(levels.levels_over());
  EXPECT_EQ(levels.level_name(), "");
}

TEST(Level_table, each_level_can_replace_the_running_one) {
  Running_game game(Start::space);
  Str names;
  for (const Level_entry& row : g_game_levels) {
    names += Str(row.name) + " ";
    // A leftover task and enemy must vanish with the replaced level. Only the ship may remain, and
    // in the empty level not even that.
    kvt::task_mgr.add(std::make_shared<Task>());
    game.spawn("enemy.illaen", {50, 50});
    kvt::level_mgr->set_level(find_level(row.name)->maker);
    game.run_for(0.1);
    EXPECT_EQ(str_tolower(kvt::level_mgr->level_name()), row.name);
    EXPECT_EQ(kvt::task_mgr.size(), 0U);
    EXPECT_EQ(kvt::entity_mgr->live_count(), row.name == "empty" ? 0U : 1U);
  }
  EXPECT_EQ(names, "space tutorial empty ");
  EXPECT_FALSE(find_level("Space"));
}

TEST(Wave, lasts_until_its_enemies_are_gone_or_its_time_is_up) {
  Running_game game(Start::arena);
  Entity* enemy = nullptr;
  const auto begin_wave = [&] {
    Spwan_and_wait_for_death wave([&] { return Entity_refs{enemy = &game.spawn("enemy.illaen", {50, 50})}; }, 10);
    EXPECT_FALSE(wave(1)) << "an enemy that the manager has not listed yet is not gone";
    game.step();
    EXPECT_FALSE(wave(1));
    return wave;
  };

  auto killed = begin_wave();
  enemy->kill();
  game.step(2);
  // The new enemy gets the address of the dead one, so a wave that compared bare pointers would
  // take it for its own and never end.
  ASSERT_EQ(&game.spawn("enemy.illaen", {}), enemy);
  EXPECT_TRUE(killed(1)) << "the slot's next owner is no part of the wave";

  auto cleared = begin_wave();
  kvt::entity_mgr->erase_entities();
  game.step();
  EXPECT_TRUE(cleared(1));

  auto outlasted = begin_wave();
  // The two calls in begin_wave used 2 seconds, so 8 more reach the limit of 10 while the enemy
  // still lives.
  EXPECT_TRUE(outlasted(8));
  EXPECT_TRUE(enemy->m_status.live);
}

} // namespace
