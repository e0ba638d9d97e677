// What a player sets with the keys is still in force after a restart.
#include <nlohmann/json.hpp>

#include "e2e/driver/game-driver.hpp"
#include "engine/graphic/epge/epge-registry.hpp"
#include "support/expect.hpp"
#include "support/paths.hpp"

namespace {

/// Moves the cursor by `rows`, downwards for a positive number, and confirms.
void choose(Game_driver& game, std::ptrdiff_t rows) {
  game.press(Strs(std::abs(rows), rows > 0 ? "Down" : "Up"));
  game.press({"Return"});
}

void open_options(Game_driver& game) {
  choose(game, -2);
}

/// From the editor's first row to the parameters of a new effect.
void add_effect(Game_driver& game, const Str& kind) {
  const Epge_makers& kinds = get_epge_makers();
  choose(game, 0);
  choose(game, std::distance(kinds.begin(), kinds.find(kind)));
}

/// From the main menu and back to it.
Picture picture_of_a_still_scene(Game_driver& game) {
  choose(game, 1);
  Picture picture = game.take_screenshot();
  game.press({"Escape"});
  return picture;
}

TEST(Settings, AnEditedEffectChainShowsTheSameAfterARestart) {
  // Rows of an effect's menu, counted back from its first.
  constexpr int move_up_row = -5;
  constexpr int remove_row = -6;

  Game_driver game;
  game.configure();
  game.start();
  const Picture plain = picture_of_a_still_scene(game);

  open_options(game);
  choose(game, 0); // graphics
  choose(game, 1); // post-effects
  for (const char* kind : {"inversion", "noise"}) {
    add_effect(game, kind);
    game.press({"Escape"});
  }
  add_effect(game, "pixelate");
  game.press({"Right"});
  choose(game, move_up_row);
  game.press({"Return", "Escape"}); // it is first now, and the noise is last
  choose(game, 4);
  choose(game, remove_row);
  game.press({"Escape"});

  const json chain = game.config()["graphic"]["epge"];
  ASSERT_EQ(chain["epge_count"], 2) << "leaving the editor saves";
  EXPECT_EQ(chain["EPGE_0"]["name"], "pixelate");
  EXPECT_NE(chain["EPGE_0"]["PARAM_0"]["value"], make_epge("pixelate")->params()[0]->get_value());
  EXPECT_EQ(chain["EPGE_1"]["name"], "inversion");

  game.press({"Escape", "Escape"});
  const Picture with_effects = picture_of_a_still_scene(game);
  EXPECT_FALSE(with_effects == plain);
  ASSERT_EQ(game.quit_from_main_menu(), 0);
  EXPECT_FALSE(has_text(game.output(), "Error   |"));

  game.start();
  EXPECT_TRUE(picture_of_a_still_scene(game) == with_effects);
  ASSERT_EQ(game.quit_from_main_menu(), 0);
  EXPECT_EQ(game.config()["graphic"]["epge"], chain);
}

TEST(Settings, EmptySectionsAreWarnedOfInTheLogFromTheFirstRead) {
  Game_driver game;
  write_text(game.path("configs/config.json"), R"({"first_start": false})");
  game.start();
  ASSERT_EQ(game.quit_from_main_menu(), 0);

  // Each of the two reads at start-up warns of "graphic", "sync", "game" and "input". The log is opened between the
  // first read's "sync" and "game", so the file misses only the first two warnings.
  const Str log = read_text(game.path("log.txt"));
  const Str warning = "не удалось загрузить конфиг. Будут загружены значения по умолчанию";
  int count = 0;
  for (std::size_t at = log.find(warning); at != Str::npos; at = log.find(warning, at + 1))
    ++count;
  EXPECT_EQ(count, 6);
}

TEST(Settings, ReboundKeysReplaceTheOldOnesUntilTheyAreReset) {
  constexpr int scancode_of_escape = 9;
  constexpr int scancode_of_w = 25;
  constexpr int scancode_of_up = 111;

  Game_driver game;
  game.configure();
  game.start();
  open_options(game);
  choose(game, 1); // controls
  choose(game, 5);
  game.press({"Escape"}); // becomes the bomb key, and does not leave
  choose(game, -5);
  game.press({"w"});           // becomes the up key, and does not move the cursor
  game.press({"w", "Return"}); // save and exit
  EXPECT_EQ(game.config()["input"]["up"], scancode_of_w);
  EXPECT_EQ(game.config()["input"]["bomb"], scancode_of_escape);
  game.press({"Escape", "w", "Return"});
  ASSERT_EQ(game.wait_for_exit(), 0);

  game.start();
  game.press({"Up", "w", "w", "Return"}); // the options, if only the new key moves
  choose(game, 1);
  game.press({"w", "w", "Return"}); // reset
  EXPECT_EQ(game.config()["input"]["up"], scancode_of_up);
  game.press({"Escape"});
  EXPECT_EQ(game.quit_from_main_menu(), 0);
}

} // namespace
