/*
 * Runs a headless game through its start, keys, message boxes, drawing and timing, and checks what
 * the engine's globals hold afterwards. A test builds a Headless_game, writes values such as
 * kvt::pending_warning or kvt::real_dt directly, lets steps or draws act on them, then reads back
 * the scene name, the log or the graphic settings. The order matters: a value is set before the
 * step or draw that should see it, and the sound drivers before the game is built. The overlay
 * tests at the end call the drawing and text code directly.
 */
#include "core/game-settings.hpp"
#include "core/graphic-settings.hpp"
#include "core/task.hpp"
#include "core/timing.hpp"
#include "engine/graphic/epge/epge-chain.hpp"
#include "game/app/debug-overlay.hpp"
#include "game/app/frame.hpp"
#include "game/scene/scene-mgr.hpp"
#include "game/util/message-mgr.hpp"
#include "support/expect.hpp"
#include "support/game/headless-game.hpp"
#include "support/own-process.hpp"

namespace {

using kvt::keycode;

TEST(App, AFirstStartAsksForLanguageThenNicknameAndEndsWithItsLastScene) {
  Headless_game game(R"({"debug": {"empty_level_first": true}})");
  // Both must read false once the game is built, although the config turned empty_level_first on.
  EXPECT_FALSE(first_start || empty_level_first);
  EXPECT_TRUE(graphic::vsync) << "the default preset";
  game.press(keycode::enable);
  EXPECT_EQ(game.scene_name(), "nickname");
  game.press(keycode::enable);
  EXPECT_EQ(game.scene_name(), "main menu");
  EXPECT_TRUE(game.is_running());
  close_scene();
  game.step();
  EXPECT_FALSE(game.is_running());
}

TEST(App, AnInstallWithOnlyItsArchiveStartsWithoutAnError) {
  // The install's resource folder is empty, as where the game is copied without the repository.
  for (const Str_view config : {Headless_game::returning_player, Str_view("{}")}) {
    // The game is built and destroyed inside the lambda, so the log covers its shutdown as well.
    const Str log = log_of([&] { Headless_game game(config); });
    EXPECT_FALSE(has_text(log, "Error   |")) << config << ":\n" << log;
  }
}

TEST(App, HotKeysActOncePerPress) {
  Headless_game game;
  for (const keycode key : {keycode::show_fps, keycode::fullscreen, keycode::screenshot})
    game.hold(key);
  // Ten is even: a toggle that fired in each step of the hold would end where it began, and there
  // would be ten screenshots instead of one.
  game.step(10);
  EXPECT_TRUE(graphic::show_fps && graphic::fullscreen);
  EXPECT_EQ(game.screenshot_count(), 1);
}

TEST(App, PendingErrorsShowOnceAndOnlyTheSoundErrorTimesOut) {
  Headless_game game;
  kvt::sound_device_error = true;
  EXPECT_FALSE(has_text(log_of([&] { game.step(2); }), "Error")) << "its texts are translated";
  EXPECT_EQ(game.scene_name(), "msgbox enter");
  game.run_for(15.1, 0);
  EXPECT_EQ(game.scene_name(), "main menu");

  kvt::pending_warning = U"careful";
  // Twenty is longer than the 15.1 that closed the sound error, so a box with the same timeout
  // would be gone by now.
  game.run_for(20, 0);
  EXPECT_EQ(game.scene_name(), "msgbox enter");
  game.press(keycode::enable);
  EXPECT_EQ(game.scene_name(), "main menu");
}

TEST(App, WithoutASoundDeviceTheGameRunsSilentlyAndSaysSoOnce) {
  // OpenAL reads its drivers once, at its first use in a process.
  if (test::ran_in_own_process())
    return;
  Headless_game::sound_drivers = "absent";
  // A pointer lets the construction run inside log_of while the game outlives the lambda.
  Unique<Headless_game> game;
  EXPECT_TRUE(has_text(log_of([&] { game = std::make_unique<Headless_game>(); }), "Sound disabled"));
  game->step();
  EXPECT_EQ(game->scene_name(), "msgbox enter");
  game->press(keycode::enable);
  EXPECT_EQ(game->scene_name(), "main menu");
  game->press(keycode::down, 3); // every move of the cursor plays a note
  game->run_for(20);
  EXPECT_EQ(game->scene_name(), "main menu");
}

TEST(App, SlowFramesSuspendPacingAndLagWearsOffInGameTime) {
  Headless_game game;
  kvt::real_dt = graphic::lag_frame_time;
  draw_game();
  draw_game();
  EXPECT_TRUE(graphic::render_lag);
  EXPECT_FALSE(graphic::wait_frame);

  // Had the second slow frame saved wait_frame again, it would have kept the suspended false, and
  // this draw would bring that back instead of true.
  game.draw();
  EXPECT_TRUE(graphic::wait_frame) << "two slow frames in a row must not lose the player's choice";
  game.step(598);
  EXPECT_TRUE(graphic::render_lag);
  game.step(4);
  EXPECT_FALSE(graphic::render_lag);
}

TEST(App, DrawsSceneBorderTasksMessagesAndEffectsInThisOrder) {
  // Static, because the methods of a local struct cannot use the function's automatic variables.
  static Strs order;
  order.clear(); // a repeated run finds the last one's
  struct Painter : Task {
    void draw(Image& canvas) override { order.push_back(canvas(0, 0) == pal8::white ? "border, task" : "task"); }
  };
  struct Effect : epge::Base {
    Str name() const override { return {}; }
    utf32 title() const override { return {}; }
    utf32 desc() const override { return {}; }
    epge::Params params() override { return {}; }
    void draw(Image&) override { order.push_back("effect"); }
  };

  Headless_game game;
  // A paused task is still expected to be drawn.
  kvt::task_mgr.add(std::make_shared<Painter>())->pause();
  graphic::epges.push_back(std::make_shared<Effect>());
  kvt::message_mgr->print({.generator = [] {
    order.push_back("message");
    return utf32{};
  }});
  game.draw();
  // One frame evaluates the generator twice, hence two entries for one message.
  EXPECT_EQ(order, (Strs{"border, task", "message", "message", "effect"}));
}

TEST(App, TheInterpolationFactorNeverReachesOne) {
  Headless_game game;
  kvt::last_update_time -= kvt::target_update_time / 4;
  game.draw();
  EXPECT_NEAR(graphic::lerp_alpha, 0.25, 1e-9);
  kvt::last_update_time -= 5;
  game.draw();
  EXPECT_EQ(graphic::lerp_alpha, 0.9999999);
}

TEST(DebugOverlay, FitsOnTheDefaultCanvas) {
  const Headless_game game;
  Image canvas(512, 384);
  draw_debug_overlay(canvas);
  EXPECT_NE(canvas(12, 12), pal8::black);
  // Text too wide for the canvas would be cut at the last column and light pixels there.
  for (int y = 0; y < canvas.height(); ++y)
    ASSERT_EQ(canvas(511, y), pal8::black) << y;
}

TEST(DebugOverlay, FloorsTheLoadAndAveragesTheLastSixtyFrames) {
  Debug_overlay overlay;
  // The shown rate is 1 / tick_time with the time raised to at least 0.0002, so this reads 5000
  // and not 10000.
  kvt::tick_time = 0.0001;
  EXPECT_TRUE(has_text(overlay.sample_text(), "\nPerfomance      5000.0\n"));

  kvt::tick_time = 1 / 100.9;
  for (int i = 0; i < 58; ++i)
    overlay.sample_text();
  // This is sample 60: (5000 + 59 * 100.9) / 60 = 182.55, cut to 182. Rates are averaged; the mean
  // of the times would give about 102. One more sample pushes the 5000 out and leaves 100.9, shown
  // as 100.
  EXPECT_TRUE(has_text(overlay.sample_text(), "\nPerfomance avr. 182\nRender lag      [ ]"));
  graphic::render_lag = true;
  EXPECT_TRUE(has_text(overlay.sample_text(), "\nPerfomance avr. 100\nRender lag      [#]"));
}

} // namespace
