// The console scene, its key and the commands that change the scenes.
#include "game/scene/scene-cmd.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

#include "core/graphic-settings.hpp"
#include "core/text-input.hpp"
#include "dialogue.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "game/cmd/scene-table.hpp"
#include "game/scene/scene-mgr.hpp"
#include "support/game/running-game.hpp"
#include "support/vandal.hpp"

namespace {

using kvt::keycode;

void enter(Headless_game& game, std::u32string_view line) {
  game.type(line);
  game.press(keycode::enable);
}

TEST(ConsoleScene, ItsKeyOpensAndClosesItHoweverLongItIsHeld) {
  Running_game game(Running_game::Start::arena);
  for (const char* scene : {"CMD", "game", "CMD"}) {
    game.hold(keycode::console);
    game.step(10);
    game.release(keycode::console);
    game.step();
    EXPECT_EQ(game.scene_name(), scene);
  }
  game.press(keycode::escape);
  game.step();
  EXPECT_EQ(game.scene_name(), "game") << "the escape is not the game's too";
  EXPECT_FALSE(kvt::text_input_mode);

  kvt::rebind_wait = true;
  game.press(keycode::console);
  EXPECT_EQ(game.scene_name(), "game");
}

TEST(ConsoleScene, StaysShutWhileANicknameIsTyped) {
  Headless_game game("{}");
  game.press(keycode::enable);
  game.press(keycode::console);
  EXPECT_EQ(game.scene_name(), "nickname");
}

TEST(ConsoleScene, EditsRunsRecallsAndCompletesInAnyAlphabet) {
  Headless_game game;
  game.press(keycode::console);
  game.type(U"print Яндx语");
  game.press(keycode::left);
  game.press(keycode::text_delete);
  game.press(keycode::enable);
  EXPECT_EQ(take_answers(), "Янд语 ");
  EXPECT_EQ(kvt::text_input, U"");

  game.press(keycode::up);
  enter(game, U"!");
  EXPECT_EQ(take_answers(), "Янд语! ");

  game.type(U"lev");
  game.press(keycode::down, 2);
  EXPECT_EQ(kvt::text_input, U"level space");

  kvt::text_input.clear();
  game.hold(keycode::up); // and left in the same step: the recalled line is there to move in
  game.hold(keycode::left);
  game.step();
  game.release(keycode::up);
  game.release(keycode::left);
  enter(game, U"?");
  EXPECT_EQ(take_answers(), "Янд语?! ");
}

TEST(ConsoleScene, RunsLinesEndedBeforeAStepOneAStepInTheOrderTyped) {
  Headless_game game;
  game.press(keycode::console);
  // What the host makes of keys that came while a step held the game: each Enter ended a line, and the one key
  // state shows a single press.
  for (const std::u32string_view line : {U"print zz1", U"print zz2"}) {
    game.type(line);
    kvt::end_text_input_line();
  }
  game.type(U"zz3");
  game.hold(keycode::enable);
  game.step();
  EXPECT_EQ(take_answers(), "zz1 ");
  game.release(keycode::enable);
  game.step();
  EXPECT_EQ(take_answers(), "zz2 ");
  game.step();
  EXPECT_EQ(take_answers(), "");
  EXPECT_EQ(kvt::text_input, U"zz3");
}

TEST(ConsoleScene, TakesAValueBeyondUnicodeAsAReplacementCharacter) {
  Headless_game game;
  game.press(keycode::console);
  utf32 line = U"print ?";
  line.back() = 0x110000;
  game.type(line);
  game.draw();
  game.press(keycode::enable);
  EXPECT_EQ(take_answers(), "\xEF\xBF\xBD ");
  EXPECT_EQ(game.scene_name(), "CMD");
}

TEST(ConsoleScene, GivesUpTheKeyboardWhileASceneCoversIt) {
  Headless_game game;
  game.press(keycode::console);
  enter(game, U"scene main menu");
  game.type(U"lost");
  game.press(keycode::console);
  enter(game, U"scene_order");
  EXPECT_EQ(take_answers(), "\nScenes:\n1. main menu\n2. CMD\n3. main menu\n4. CMD\n");

  enter(game, U"scene_back 2");
  enter(game, U"scene_back 0");
  EXPECT_EQ(kvt::scene_mgr.scenes().size(), 2);
  enter(game, U"scene_back 2147483647");
  EXPECT_FALSE(game.is_running());
}

TEST(ConsoleScene, DrawsItsLineBrightOverADimmedStill) {
  Headless_game game;
  graphic::draw_border = false;
  graphic::canvas->fill(200);
  open_scene<Scene_cmd>();
  game.step();
  const Image& frame = game.draw();
  const auto row_has_white = [&frame](int y) { return std::ranges::count(frame.row(y), pal8::white) > 0; };
  EXPECT_EQ(frame(400, 100), 200 - 30 - 110);
  EXPECT_TRUE(row_has_white(24)) << "the prompt";
  EXPECT_FALSE(row_has_white(10));
  EXPECT_EQ(game.draw()(400, 100), 200 - 30 - 110) << "the still does not darken from frame to frame";
}

TEST(SceneTable, EveryRowOpensTheSceneOfItsName) {
  Headless_game game;
  EXPECT_EQ(scene_table().size(), 12);
  for (const Scene_entry& row : scene_table()) {
    EXPECT_EQ(ask("scene " + Str(row.name)), "");
    game.run_for(0.05);
    EXPECT_EQ(game.scene_name(), row.name);
    ask("scene_back");
  }
}

TEST(SceneTable, AGameOpenedByTheConsoleLeadsBackToTheMainMenu) {
  Headless_game game;
  game.press(keycode::console);
  enter(game, U"scene game");
  game.press(keycode::escape);
  game.press(keycode::up, 2);
  game.press(keycode::enable);
  EXPECT_EQ(game.scene_name(), "main menu");
}

TEST(SceneTable, ASceneThatCannotBeBuiltIsNamedWithTheCause) {
  const std::pair<json, Str> cases[]{
      {{{"type", "no such type"}},
       "entity \"broken\": тип загрузчика объекта \"no such type\" не зарегистрирован\nunordered_map::at"},
      {{{"type", 5}}, "entity \"broken\": [json.exception.type_error.302] type must be string, but is number"},
      {{{"type", "bullet"}, {"hp", "many"}},
       "entity \"broken\": [json.exception.type_error.302] type must be number, but is string"},
  };
  for (const auto& [entry, cause] : cases) {
    Headless_game game(
        [&entry](const Str& folder) {
          write_text(folder + "build/configs/config.json", Headless_game::returning_player);
          const Str archive = folder + "build/resources.zip";
          std::filesystem::copy_file(build_dir() + "resources.zip", archive);
          const Str name = "scripts/gameplay/entities.json";
          json entities = json::parse(read_from_zip(archive, name));
          entities["broken"] = entry;
          const Str text = entities.dump();
          replace_in_zip(archive, name, &text);
        },
        1);
    EXPECT_EQ(ask("scene game"), "! error while going to scene \"game\": " + cause) << entry;
    game.step();
    EXPECT_EQ(game.scene_name(), "main menu") << entry;
  }
}

} // namespace
