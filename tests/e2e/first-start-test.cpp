// A new player's first minutes, and starts that go wrong.
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <filesystem>

#include "e2e/driver/game-driver.hpp"
#include "support/expect.hpp"

namespace {

// Three runs share one install, and the settings are read only after a run has ended. Each
// `quit_from_main_menu` counts on the cursor being on the first row, so coming back from a submenu
// has to leave it there.
TEST(FirstStart, LanguageNicknameMenusAndASecondStartThatRemembers) {
  Game_driver game;
  game.start();
  game.press({"Return"}); // English is the first row
  game.type("Adax");
  // BackSpace takes the x off "Adax", which leaves the "Ada" expected below.
  game.press({"BackSpace", "Return"});
  game.press({"Return", "Escape"});             // the difficulty menu and back
  game.press({"Up", "Up", "Return", "Escape"}); // the options and back
  // The only setting switched by a key here; it shows up as show_fps in the saved file.
  game.press({"F1"});
  ASSERT_EQ(game.quit_from_main_menu(), 0);

  const json first = game.config();
  EXPECT_EQ(first["first_start"], false);
  EXPECT_EQ(first["game"]["locale"], "locales/EN.json");
  EXPECT_EQ(first["graphic"]["show_fps"], true);
  EXPECT_EQ(first["graphic"]["resize_mode"], 2) << "a wide monitor is filled by height";
  EXPECT_EQ(game.nickname(), U"Ada");
  const Str log = read_text(game.path("log.txt"));
  EXPECT_TRUE(has_text(log, "Корректное завершение K.V.T"));
  EXPECT_FALSE(has_text(log, "Error   |")) << "a missing translation would be logged as one";

  game.start();
  // If the language or nickname scene opened again, Up and Return would not leave the game, and
  // the wait would run out.
  ASSERT_EQ(game.quit_from_main_menu(), 0) << "it opens on the main menu";
  EXPECT_EQ(game.config(), first);
  EXPECT_EQ(game.nickname(), U"Ada");

  game.start();
  // This run picks the second language, where the first run took the first row.
  game.press({"Down", "Return", "Down", "Return"});
  ASSERT_EQ(game.quit_from_main_menu(), 0);
  EXPECT_EQ(game.config()["game"]["locale"], "locales/RU (Dobrel).json");
  EXPECT_FALSE(has_text(game.output(), "Error   |"));
}

TEST(FirstStart, PastesOnlyText) {
  Game_driver game;
  game.start();
  game.press({"Return"});
  game.type("junk");
  game.press({"ctrl+c", "ctrl+v"}); // nothing owns the clipboard yet
  game.display().set_clipboard("bad \xFF");
  game.press({"ctrl+v"});
  game.display().set_clipboard("Ёж");
  game.press({"ctrl+v"});
  game.type("-");
  game.right_click();
  game.press({"Return"});
  ASSERT_EQ(game.quit_from_main_menu(), 0);
  // The name is the good paste, the typed dash and the paste by right click. Neither "junk" nor
  // any of the text with the byte 0xFF, which no valid UTF-8 contains, may be left in it.
  EXPECT_EQ(game.nickname(), U"Ёж-Ёж");
}

TEST(FailedStart, WithoutADisplayLeavesTheSettingsForTheNextStart) {
  constexpr int scancode_of_w = 25;
  Game_driver game;
  game.configure(
      R"({"input": {"up": 25}, "graphic": {"gamma": 1.5, "palette": "graphic/images/palettes/zebura.png"}})");
  const json before = game.config();

  // This run fails after it has read the settings. Had it saved defaults over them, the w below
  // would no longer move the cursor.
  EXPECT_EQ(game.run_without_display(), 1);
  EXPECT_TRUE(has_text(game.output(), "!glfwInit: GLFW error: "));

  game.start();
  // With w bound to up, it goes from the first row round to the last, and Return leaves the game.
  game.press({"w", "Return"});
  ASSERT_EQ(game.wait_for_exit(), 0);
  const json after = game.config();
  EXPECT_EQ(after["input"]["up"], scancode_of_w);
  for (const char* key : {"/graphic/gamma", "/graphic/palette", "/game/locale"})
    EXPECT_EQ(after.at(json::json_pointer(key)), before.at(json::json_pointer(key))) << key;
}

TEST(FailedStart, BadSettingsGiveAClearError) {
  Game_driver game;
  // 1280 times 576 is the 737280 that the message names.
  game.configure(R"({"graphic": {"canvas_size": [1280, 576]}})");
  EXPECT_EQ(game.run_without_display(), 1);
  EXPECT_TRUE(has_text(game.output(), "canvas bad size: 737280"));

  write_text(game.path("configs/config.json"), "{broken");
  EXPECT_EQ(game.run_without_display(), 1);
  EXPECT_TRUE(has_text(game.output(), "error while parsing JSON"));
  // The broken file has to stay as it was, so that a player's slip does not cost all the other
  // settings.
  EXPECT_EQ(read_text(game.path("configs/config.json")), "{broken");

  const Str wrong_type = R"({"graphic": {"sync": {"vsync": "on"}}})";
  write_text(game.path("configs/config.json"), wrong_type);
  EXPECT_EQ(game.run_without_display(), 1);
  EXPECT_TRUE(has_text(game.output(),
                       "STD Error: [json.exception.type_error.302] type must be boolean, but is string (file \""));
  // The message has to name the file and the whole way to the member, not just the wrong type.
  EXPECT_TRUE(has_text(game.output(), "config.json\", member \"graphic\".\"sync\".\"vsync\")"));
  EXPECT_EQ(read_text(game.path("configs/config.json")), wrong_type);
}

TEST(FailedStart, AFIFOInPlaceOfAFileIsRefusedAtOnce) {
  for (const char* name : {"configs/config.json", "resources.zip"}) {
    Game_driver game;
    game.configure();
    std::filesystem::remove(game.path(name));
    // Opening a FIFO to read normally blocks until somebody opens it to write, so a game that did
    // so would hang here until the wait ran out.
    ASSERT_EQ(mkfifo(game.path(name).c_str(), 0600), 0);
    EXPECT_EQ(game.run_without_display({"-dw"}), 1) << name;
    // The game builds its paths from the folder of its program, hence the detour through bin.
    EXPECT_TRUE(has_text(game.output(), "error while opening file \"" + game.path("bin/./../") + name + '"')) << name;
  }

  // Without its nickname the game goes on.
  Game_driver game;
  game.configure();
  ASSERT_EQ(mkfifo(game.path("configs/nickname.dat").c_str(), 0600), 0);
  game.start();
  ASSERT_EQ(game.quit_from_main_menu(), 0);
  EXPECT_TRUE(has_text(game.output(), "не удалось загрузить файл с никнеймом игрока"));

  // Nor does a log that nobody reads keep it waiting; the log is then on the terminal.
  Game_driver logless;
  logless.configure();
  ASSERT_EQ(mkfifo(logless.path("log.txt").c_str(), 0600), 0);
  logless.start();
  ASSERT_EQ(logless.quit_from_main_menu(), 0);
  // Looked for in the terminal's output, as log.txt is the FIFO here and holds nothing to read.
  EXPECT_TRUE(has_text(logless.output(), "это FIFO, который никто не читает, и игра ждала бы читателя. Лог пишется "
                                         "только в терминал"));
  EXPECT_TRUE(has_text(logless.output(), "Корректное завершение K.V.T"));
}

TEST(CommandLine, HelpAndVersionTouchNothing) {
  Game_driver game;
  EXPECT_EQ(game.run_without_display({"-v", "--info"}), 0);
  EXPECT_TRUE(game.output().starts_with("Usage:\n-s --seed          \t: set random seed\n")) << game.output();
  EXPECT_EQ(game.run_without_display({"--version"}), 0);
  EXPECT_TRUE(has_text(game.output(), "game version: "));
  // The game was not configured, so a configs folder could come only from the program itself.
  EXPECT_FALSE(std::filesystem::exists(game.path("configs")));
}

TEST(CommandLine, TheSeedIsLoggedAsTheIntThatSeeds) {
  Game_driver game;
  // 4294967293 is 2^32 - 3, which as a 32-bit int is -3, so both spellings have to log the same
  // seed. Status 1 is just the missing display.
  for (const char* seed : {"-3", "4294967293"}) {
    EXPECT_EQ(game.run_without_display({"-dw", "-s", seed}), 1);
    EXPECT_TRUE(has_text(game.output(), "Сид рандома: -3\n")) << seed;
  }
}

TEST(Trouble, UnknownScanCodesAreKeptAndMinusOneMeansTheDefault) {
  constexpr int scancode_of_up = 111;
  Game_driver game;
  // Only -1 stands for the default. The default key for up is also what lets `quit_from_main_menu`
  // work here.
  game.configure(R"({"input": {"up": -1, "bomb": 99999, "mode": -7}})");
  game.start();
  ASSERT_EQ(game.quit_from_main_menu(), 0);
  const json input = game.config()["input"];
  EXPECT_EQ(input["up"], scancode_of_up);
  // No key has this code, yet it has to be saved as it was read.
  EXPECT_EQ(input["bomb"], 99999);
}

TEST(Trouble, AFailedScreenshotIsLoggedAndAFailedSaveGivesStatusOne) {
  Game_driver game;
  game.configure();
  game.start();
  // A file in place of a folder stops even root.
  for (const char* folder : {"screenshots", "configs"}) {
    // Done after the start, since the game needs its settings to get going; only the screenshot
    // and the save at the end then meet the blocked names.
    std::filesystem::remove_all(game.path(folder));
    write_text(game.path(folder), "");
  }
  game.press({"F2"});
  game.wait_for_output("не удалось сохранить скриншот");
  // The failed save changes the exit status, but the shutdown still has to run through to its last
  // message.
  EXPECT_EQ(game.quit_from_main_menu(), 1);
  EXPECT_TRUE(has_text(game.output(), "Корректное завершение K.V.T"));
}

} // namespace
