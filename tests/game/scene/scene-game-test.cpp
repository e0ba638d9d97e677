/*
 * Plays whole games without a window, from the loading screen through play, pause, death and
 * retry, and checks what a game scene builds, shares and releases. The world lives in globals such
 * as the entity and level managers, so several tests watch who owns them when scenes overlap or
 * end. Others check the replay's log and memory use, fast forward, the debug switches and the
 * blinking text. Time runs at 240 steps a second, and scene changes need a step to take effect.
 */
#include "game/scene/scene-game.hpp"

#include <algorithm>

#include "core/debug-switches.hpp"
#include "core/game-settings.hpp"
#include "core/graphic-settings.hpp"
#include "core/timing.hpp"
#include "game/entity/camera.hpp"
#include "game/entity/entity-debug.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/hud/hud.hpp"
#include "game/scene/scene-mgr.hpp"
#include "game/util/blink-text.hpp"
#include "game/util/fast-forward.hpp"
#include "game/util/replay.hpp"
#include "support/allocations/allocation-count.hpp"
#include "support/expect.hpp"
#include "support/game/pilot.hpp"
#include "support/game/running-game.hpp"
#include "util/log.hpp"
#include "util/random.hpp"

namespace {

using kvt::keycode;
using Start = Running_game::Start;

/// Lets the loading screen be seen, so that it builds the game.
void load_game(Headless_game& game) {
  ASSERT_EQ(game.scene_name(), "loading");
  game.draw();
  game.step();
  // Seeded just before the step that brings in the game, so the play that follows draws the same
  // random numbers in every run.
  set_rand_seed(1);
  game.step();
  ASSERT_EQ(game.scene_name(), "game");
}

/// From the main menu through the first row of the difficulty menu.
void start_first_choice(Headless_game& game) {
  // One enter for the main menu and one for the difficulty menu. What starts depends on
  // need_tutorial, as its first row does.
  game.press(keycode::enable, 2);
  load_game(game);
}

long count_of(const Image& image, Pal8 color) {
  return std::ranges::count(image.pixels(), color);
}

TEST(Scene_game, a_newcomer_finishes_the_tutorial_and_is_back_in_the_main_menu) {
  Headless_game game;
  start_first_choice(game);
  ASSERT_EQ(kvt::level_mgr->level_name(), "Tutorial");

  // The drills take 150 s, and a death costs up to 45 more.
  Pilot pilot(Pilot::newcomer);
  // The limit of 400 s leaves room for five deaths, 150 + 5 * 45 = 375, and keeps a pilot that is
  // stuck from running for ever.
  for (int step = 0; step < 240 * 400 && game.scene_name() == "game"; ++step) {
    // The pilot sets its keys before the step that reads them.
    pilot.fly();
    game.step();
    if (step % 120 == 0)
      game.draw();
  }
  EXPECT_EQ(game.scene_name(), "main menu");
  EXPECT_FALSE(need_tutorial);
  // Leaving the game must release all of its world, or the next game would start with remains of
  // this one. The HUD is not part of it and stays.
  EXPECT_FALSE(kvt::entity_mgr || kvt::level_mgr || kvt::camera || kvt::effect_mgr || kvt::debug_layer || kvt::replay);
  EXPECT_TRUE(kvt::hud);
}

TEST(Scene_game, an_idle_ship_reaches_game_over_and_a_retry_starts_afresh) {
  Headless_game game;
  need_tutorial = false;
  start_first_choice(game);
  ASSERT_EQ(kvt::level_mgr->level_name(), "Space");

  int dead_steps = 0;
  for (int step = 0; step < 240 * 200 && game.scene_name() == "game"; ++step) {
    // Counted before the step, while the game scene is still current and the player can be found.
    // The wreck must stay on screen for about 4 s, or 960 steps, before game over.
    dead_steps += !find_player()->m_status.live;
    game.step();
    if (step % 120 == 0)
      game.draw();
  }
  ASSERT_EQ(game.scene_name(), "game over");
  EXPECT_NEAR(dead_steps, 4 * 240, 2);

  game.press(keycode::enable);
  load_game(game);
  game.run_for(7, 60);
  EXPECT_EQ(kvt::level_mgr->level_name(), "Space");
  // Seven seconds into the retry the ship has full health, so nothing of the death was carried
  // over.
  EXPECT_EQ(find_player()->m_hp, find_player()->m_hp_max);

  // The pause's way to the main menu counts on the depth of the stack.
  game.press(keycode::escape);
  game.press(keycode::down, 4);
  game.press(keycode::enable);
  EXPECT_EQ(game.scene_name(), "main menu");
}

TEST(Scene_game, a_held_escape_pauses_once_and_the_world_stands_still) {
  Running_game game(Start::arena);
  game.hold(keycode::escape);
  // The pause has to be in place before the energy is read, since the ship goes on charging until
  // then.
  game.step(2);
  const auto energy = game.ship().m_energy;
  // Escape is still down. If its repeats counted, the pause would close again and the energy would
  // grow.
  game.step(50);
  EXPECT_EQ(game.scene_name(), "game pause");
  EXPECT_EQ(game.ship().m_energy, energy);

  game.release(keycode::escape);
  // A step with the key up ends the hold, so the next press counts as new and closes the pause.
  // Held for 50 steps, it must not open it again.
  game.step();
  game.hold(keycode::escape);
  game.step(50);
  EXPECT_EQ(game.scene_name(), "game");
  EXPECT_GT(game.ship().m_energy, energy);
}

TEST(Scene_game, a_scene_made_over_another_takes_the_world_and_the_older_one_leaves) {
  Running_game game(Start::space);
  // Held here so that the test decides when the older scene is destroyed.
  Shared<Scene> older = kvt::scene_mgr.get_current();
  kvt::scene_mgr.add(std::make_shared<Scene_game>(true));
  game.run_for(0.1);
  EXPECT_EQ(kvt::level_mgr->level_name(), "Tutorial");

  // The newer scene takes its world with it, so the older one is current again with nothing to
  // show. It must survive being drawn and then leave by itself.
  kvt::scene_mgr.back();
  game.step();
  EXPECT_EQ(kvt::scene_mgr.get_current(), older);
  game.draw();
  game.step();
  EXPECT_EQ(game.scene_name(), "main menu");

  push_new_game_scene();
  game.step();
  // Destroys the older scene while a third one is running. It may release only a world that it
  // still owns.
  older.reset();
  ASSERT_TRUE(find_player()) << "the older scene released a world that was not its own";
  game.run_for(0.1);
}

TEST(Scene_game, runs_without_a_replay) {
  Headless_game game;
  // Must be set before the scene is made, which is when the replay would be created.
  enable_replay = false;
  const Str log = log_of([&] {
    push_new_game_scene();
    game.step(5);
  });
  EXPECT_EQ(game.scene_name(), "game");
  EXPECT_FALSE(kvt::replay);
  EXPECT_FALSE(has_text(log, "need impl"));
}

TEST(Scene_game, a_recorded_game_does_not_flood_the_log) {
  Running_game game(Start::arena);
  ASSERT_TRUE(kvt::replay);
  EXPECT_EQ(log_of([&] { game.step(10); }), "");
}

TEST(Scene_game, a_recorded_game_says_once_that_it_records_nothing_when_the_debug_stream_is_turned_on_late) {
  Running_game game(Start::arena);
  ASSERT_TRUE(kvt::replay);
  kvt::log_config.stream_debug = false;
  // These steps run with the debug stream off, so the message must not be used up while nobody can
  // see it.
  game.step(10);
  kvt::log_config.stream_debug = true;
  const Str log = log_of([&] { game.step(10); });
  kvt::log_config.stream_debug = false;
  int told = 0;
  // Searches on from one character past the last hit, which counts every occurrence in the ten
  // steps.
  for (std::size_t at = log.find("need impl"); at != Str::npos; at = log.find("need impl", at + 1))
    ++told;
  EXPECT_EQ(told, 1) << log;
}

TEST(Scene_game, a_recorded_step_in_which_nothing_happens_allocates_nothing_though_keys_are_held) {
  Running_game game(Start::arena);
  ASSERT_TRUE(kvt::replay);
  // Keys to which nothing in the arena answers.
  for (const keycode key : {keycode::focus, keycode::bomb, keycode::mode})
    game.hold(key);
  // Lets the arena and the newly held keys settle before anything is counted.
  game.step(10);
  for (const bool debug_log : {false, true}) {
    kvt::log_config.stream_debug = debug_log;
    std::size_t allocations = 0;
    const Str log = log_of([&] {
      // The first step after the stream is switched may still write its one message and allocate
      // for it, so counting starts after this step.
      game.step();
      const std::size_t before = allocation_count();
      game.step(240);
      allocations = allocation_count() - before;
    });
    EXPECT_EQ(allocations, 0U) << "with the debug stream " << (debug_log ? "on" : "off") << ":\n" << log;
  }
  kvt::log_config.stream_debug = false;
}

TEST(Scene_game, leaving_ends_fast_forward_and_restores_the_settings) {
  Running_game game(Start::arena);
  graphic::light_quality = Light_quality::high;
  graphic::set_target_fps(144);
  set_fast_forward(true);
  // The second call must not save the reduced values as the ones to restore, or leaving would
  // bring back 25 fps and no light.
  set_fast_forward(true);
  EXPECT_EQ(graphic::target_fps, 25);
  EXPECT_EQ(graphic::light_quality, Light_quality::disabled);

  kvt::scene_mgr.back();
  game.step();
  EXPECT_FALSE(kvt::fast_forward);
  EXPECT_EQ(graphic::target_fps, 144);
  EXPECT_EQ(graphic::light_quality, Light_quality::high);
}

TEST(Scene_game, each_debug_switch_changes_the_frame) {
  Running_game game(Start::arena);
  game.ship().m_status.disable_render = true;
  game.spawn("enemy.illaen", {100, 100});
  game.spawn("enemy.illaen", {400, 200});
  game.step();
  const auto frame = [&] {
    // Anything that blinks by the frame counter looks the same in every picture taken from frame
    // 0. The canvas is copied because the next draw reuses it.
    graphic::frame_count = 0;
    return Image(game.draw());
  };
  const Image plain = frame();
  for (bool* debug : {&kvt::debug_level, &kvt::debug_hitboxes, &kvt::debug_input, &kvt::debug_memory}) {
    *debug = !*debug;
    EXPECT_NE(frame(), plain);
    *debug = !*debug;
    // With the switch turned back the frame must match the first one exactly, so no debug drawing
    // lingers.
    EXPECT_EQ(frame(), plain);
  }
  // Every pixel of the debug layer is black again, which means that it was cleared.
  EXPECT_EQ(count_of(*kvt::debug_layer, pal8::black), kvt::debug_layer->size());
}

TEST(Blink_text, blinks_and_goes_after_its_time) {
  Running_game game(Start::arena);
  Effect_mgr effects;
  effects.add(std::make_shared<Blink_text>(U"first", 1));
  // The canvas has one flat value, so a changed pixel in the text's place shows that it was drawn.
  const auto shows_at = [&](unsigned frame) {
    graphic::frame_count = frame;
    Image canvas(512, 384, 100);
    effects.draw(canvas);
    return canvas(256, 230) != 100;
  };
  // The text is on at frames 35 and 70 and off at 36 and 69, the edges of its dark phase.
  EXPECT_TRUE(shows_at(35) && shows_at(70));
  EXPECT_FALSE(shows_at(36) || shows_at(69));
  effects.update(0.75);
  EXPECT_TRUE(shows_at(0));
  // Both parts are exact in binary, so the sum is exactly the lifetime of 1 s, and the text must
  // be gone at that moment and not one update later.
  effects.update(0.25);
  EXPECT_FALSE(shows_at(0));
}

} // namespace
