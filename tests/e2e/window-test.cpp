// What the window shows, and where.
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "e2e/driver/game-driver.hpp"
#include "support/expect.hpp"

namespace {

/// The canvas has a white border and the rest of the screen is black, so what is lit is the picture.
void wait_for_picture_at(Game_driver& game, Recti area) {
  game.wait_for_screen(fmt::format("the picture at {},{} {}x{}", area.x, area.y, area.w, area.h),
                       [area](const Picture& screen) { return screen.lit_area() == area; });
}

/// The language table is a still picture.
void open_still_scene(Game_driver& game) {
  game.press({"Down", "Return"});
}

TEST(Window, ShowsTheScreenshotsPixels) {
  for (const char* config : {
           "{}",
           R"({"graphic": {"palette": "graphic/images/palettes/zebura.png", "canvas_size": [415, 333]}})",
           R"({"graphic": {"palette": "no such file.png"}})",
       }) {
    SCOPED_TRACE(config);
    Game_driver game;
    game.configure(config);
    game.start();
    open_still_scene(game);
    const Picture screenshot = game.take_screenshot();
    EXPECT_TRUE(game.window_picture() == screenshot);
    EXPECT_TRUE(game.take_screenshot("Print") == screenshot);
    game.press({"F1"});
    EXPECT_FALSE(game.window_picture() == screenshot);
  }
}

TEST(Window, IsMadeAnewWithItsPaletteAndKeysWhenTheBufferingChanges) {
  constexpr int rows_to_buffering = 11;
  Game_driver game;
  game.configure(R"({"graphic": {"palette": "graphic/images/palettes/zebura.png"}})");
  game.start({"-dw"});
  game.press({"Up", "Up", "Return", "Return"});   // options, graphics
  game.press({"Up", "Up", "Up", "Up", "Return"}); // advanced settings
  game.press(Strs(rows_to_buffering, "Down"));
  game.press({"Return"});
  game.wait_for_output("_set_double_buffering: NO");

  game.press({"Escape"}); // the options are a still picture
  const Picture screenshot = game.take_screenshot();
  EXPECT_TRUE(game.window_picture() == screenshot);
  game.press({"Escape"});
  EXPECT_EQ(game.quit_from_main_menu(), 0);
}

TEST(Window, ABrokenShaderIsReportedOnTheErrorStream) {
  Game_driver game;
  game.configure(R"({"path": {"resources": "./../broken.zip"}})");
  write_text(game.path("graphic/shaders/default.frag"), "#version 330 core\nnonsense");
  Process zip({"sh", "-c", "cd \"$0\" && cp resources.zip broken.zip && zip -r broken.zip graphic", game.path("")}, {},
              game.path("zip.txt"));
  ASSERT_EQ(zip.wait(), 0);
  game.start();
  EXPECT_TRUE(has_text(game.output(), "Fragment shader failed: "));
  EXPECT_EQ(game.quit_from_main_menu(), 0);
}

TEST(Window, AFrameLimitOfZeroFollowsTheRateThatTheMonitorReports) {
  Game_driver game;
  game.configure(R"({"graphic": {"sync": {"target_fps": 0}}})");
  game.start();
  ASSERT_EQ(game.quit_from_main_menu(), 0);
  EXPECT_EQ(game.config()["graphic"]["sync"]["target_fps"], 90) << "the virtual display reports no rate";
}

TEST(Window, FitsThePictureByTheResizeMode) {
  struct Case {
    int mode;
    int width, height;
    Recti picture;
  };
  for (const Case& test : {
           Case{0, 1100, 790, {38, 11, 1024, 768}},
           Case{1, 600, 700, {0, 125, 600, 450}},
           Case{2, 1000, 600, {100, 0, 800, 600}},
           Case{3, 900, 500, {0, 0, 900, 500}},
       }) {
    Game_driver game;
    game.configure(fmt::format(R"({{"graphic": {{"resize_mode": {}}}}})", test.mode));
    game.start();
    wait_for_picture_at(game, {0, 0, 512, 384});
    game.resize_window(test.width, test.height);
    wait_for_picture_at(game, test.picture);
  }
}

TEST(Window, EntersLeavesAndRemembersFullScreen) {
  const Recti windowed{0, 0, 512, 384};
  const Recti doubled{128, 16, 1024, 768};
  constexpr int frames_until_keys_repeat = 60;
  Game_driver game(Auto_repeat::on);
  game.configure(R"({"graphic": {"resize_mode": 0}})");
  game.start();
  game.press({"F11"});
  wait_for_picture_at(game, doubled);
  game.press({"F11"});
  wait_for_picture_at(game, windowed);
  // Had its Enter or a repeat of it reached the menu as well, the keys below would not lead to the exit.
  game.hold("alt+Return");
  game.wait_for_frames(frames_until_keys_repeat);
  game.release("alt+Return");
  wait_for_picture_at(game, doubled);
  ASSERT_EQ(game.quit_from_main_menu(), 0);

  game.start();
  wait_for_picture_at(game, doubled);
  ASSERT_EQ(game.quit_from_main_menu(), 0);

  game.start({"-w", "-t", "two words"});
  wait_for_picture_at(game, windowed);
  EXPECT_EQ(game.display().xdotool({"search", "--name", "^two words$", "getwindowname"}), "two words\n");
}

} // namespace
