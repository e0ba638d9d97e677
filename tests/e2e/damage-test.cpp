// Damaged files that only the real window reads. tests/game/endurance tries all the others.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "e2e/driver/game-driver.hpp"
#include "support/long-run.hpp"
#include "support/vandal.hpp"
#include "util/error.hpp"

namespace fs = std::filesystem;

namespace {

void expect_a_running_game_or_an_error(Game_driver& game) {
  try {
    game.start();
    game.press({"F1", "F1"});
  } catch (const kvt::Error& error) {
    EXPECT_EQ(game.wait_for_exit(), 1) << error.what();
    EXPECT_NE(game.output().find("process-error.cpp"), Str::npos) << "no error is reported";
  }
  // The sanitizers exit with status 1 as well.
  EXPECT_EQ(game.output().find("Sanitizer"), Str::npos);
  EXPECT_EQ(game.output().find("runtime error"), Str::npos);
}

/// The members of the settings file that the window and the main loop act on.
json window_settings() {
  Game_driver game;
  game.configure();
  game.start();
  game.quit_from_main_menu();
  json saved = game.config();
  // The game runs on in a window of one pixel, but draws no frames by which the driver could tell.
  saved["graphic"].erase("canvas_size");
  return {{"first_start", false}, {"graphic", saved["graphic"]}, {"input", saved["input"]}};
}

TEST(DamagedInstall, WindowSettings) {
  const Str settings = window_settings().dump();
  for (const unsigned seed : test::run_seeds(2, 80)) {
    Game_driver game;
    Vandal vandal(seed);
    write_text(game.path("configs/config.json"), vandal.damage("config.json", settings));
    SCOPED_TRACE(fmt::format("KVT_SEED={}: {}", seed, vandal.notes()));
    EXPECT_NO_THROW(expect_a_running_game_or_an_error(game));
  }
}

TEST(DamagedInstall, ShadersIconsAndPalettes) {
  for (const unsigned seed : test::run_seeds(2, 30)) {
    Game_driver game;
    game.configure();
    const Str archive = game.path("resources.zip");
    fs::remove(archive);
    fs::copy_file(build_dir() + "resources.zip", archive);

    Vandal vandal(seed);
    const Str folder =
        vandal.dice().pick({"graphic/shaders", "graphic/images/icons/128x128", "graphic/images/palettes"});
    for (const auto& file : fs::directory_iterator(source_dir() + "resources/" + folder)) {
      const Str name = folder + '/' + file.path().filename().string();
      // Each by its own copy, so that the order of the listing does not count.
      const Str damaged = Vandal(vandal).damage(name, read_text(file.path()));
      replace_in_zip(archive, name, &damaged);
    }
    SCOPED_TRACE(fmt::format("KVT_SEED={}: {}", seed, folder));
    EXPECT_NO_THROW(expect_a_running_game_or_an_error(game));
  }
}

} // namespace
