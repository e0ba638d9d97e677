// The console scene, its key and the commands that change the scenes.
#include "game/scene/scene-cmd.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <ranges>

#include "core/graphic-settings.hpp"
#include "core/paths.hpp"
#include "core/text-input.hpp"
#include "core/timing.hpp"
#include "dialogue.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "game/cmd/scene-table.hpp"
#include "game/scene/scene-mgr.hpp"
#include "game/util/message-mgr.hpp"
#include "support/expect.hpp"
#include "support/game/running-game.hpp"
#include "support/pictures.hpp"
#include "support/vandal.hpp"
#include "util/unicode.hpp"

namespace {

using kvt::keycode;

void enter(Headless_game& game, std::u32string_view line) {
  game.type(line);
  game.press(keycode::enable);
}

TEST(ConsoleScene, ItsKeyOpensAndClosesItHoweverLongItIsHeld) {
  Running_game game(Running_game::Start::arena);
  // Ten steps of one hold must count as one press; if each step toggled the console, an even
  // number of them would end where it began.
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

TEST(ConsoleScene, EscapeAndItsKeyInOneStepCloseTheSceneBelowToo) {
  Headless_game game;
  game.press(keycode::console);
  game.hold(keycode::escape);
  game.hold(keycode::console);
  game.step(2);
  EXPECT_FALSE(game.is_running()) << "the console and the main menu under it are closed";
}

TEST(ConsoleScene, StaysShutWhileANicknameIsTypedAndRunsNothingTypedThere) {
  // The empty config makes this a first start, which leads to the nickname scene.
  Headless_game game("{}");
  game.press(keycode::enable);
  game.press(keycode::console);
  EXPECT_EQ(game.scene_name(), "nickname");

  // Typed behind the Enter that keeps the name.
  game.type_in_one_poll(U"Bob\nprint stale\n");
  // This step takes the Enter that ends the name; "print stale" came in the same poll and must not
  // wait for the console opened next.
  game.step();
  game.press(keycode::console);
  EXPECT_EQ(game.scene_name(), "CMD");
  EXPECT_EQ(take_answers(), "");
  EXPECT_EQ(kvt::text_input, U"");
}

TEST(ConsoleScene, EditsRunsRecallsAndCompletesInAnyAlphabet) {
  Headless_game game;
  game.press(keycode::console);
  game.type(U"print Яндx语");
  game.press(keycode::left);
  // The cursor stands before 语, so the deletion takes the x to its left. One press moves over one
  // character, though 语 is three bytes in UTF-8.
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

  // The recalled line is "print Янд语!", and the move then puts ? before the !. In the other order
  // the move would be lost on the empty line and the answer would end in "!?".
  kvt::text_input.clear();
  game.hold(keycode::up); // and left in the same step: the recalled line is there to move in
  game.hold(keycode::left);
  game.step();
  game.release(keycode::up);
  game.release(keycode::left);
  enter(game, U"?");
  EXPECT_EQ(take_answers(), "Янд语?! ");
}

TEST(ConsoleScene, TakesTheKeysThatComeBetweenTwoStepsInTheOrderTyped) {
  struct Poll {
    std::u32string_view keys; ///< what one poll brings before the step
    Str answers;              ///< what the step runs
  };
  struct Case {
    std::vector<Poll> polls;
    Str scene_after;
    std::u32string_view line_after = U"";
  };
  // In "print ac←b\np" the cursor goes back over c, so b makes abc, and the p behind the Enter
  // starts the line that the next poll ends. In the recall row ↑ needs the first line to have run:
  // it brings back "print r1", \b takes the 1, and 2 makes "print r2".
  const Case cases[]{
      // The correction belongs to the line that the Enter ends.
      {{{U"print abcX\b\n", "abc "}}, "CMD"},
      // And the cursor's move too, not to the line typed next.
      {{{U"print ac←b\np", "abc "}, {U"rint END\n", "END "}}, "CMD"},
      // One line a step, and what follows the last Enter waits in the line.
      {{{U"print zz1\nprint zz2\nzz3", "zz1 "}, {U"", "zz2 "}, {U"", ""}}, "CMD", U"zz3"},
      // The lines typed before an escape run before it closes the console.
      {{{U"print EE1\nprint EE2\n\x1b", "EE1 "}, {U"", "EE2 "}, {U"", ""}}, "main menu"},
      // The recall and the completion as well.
      {{{U"print r1\n↑\b2\n", "r1 "}, {U"", "r2 "}}, "CMD"},
      {{{U"scene_ord↓\n", "\nScenes:\n1. main menu\n2. CMD\n"}}, "CMD"},
  };
  for (const Case& test : cases) {
    Headless_game game;
    game.press(keycode::console);
    for (const Poll& poll : test.polls) {
      game.type_in_one_poll(poll.keys);
      game.step();
      EXPECT_EQ(take_answers(), poll.answers) << utf32_to_8(poll.keys);
    }
    game.step();
    EXPECT_EQ(game.scene_name(), test.scene_after) << utf32_to_8(test.polls.front().keys);
    EXPECT_EQ(kvt::text_input, test.line_after);
  }
}

TEST(ConsoleScene, LogsTheLinesTypedBehindALineThatOpensASceneOrBehindTheClose) {
  Headless_game game;
  game.press(keycode::console);
  // The first line puts a menu over the console, so the rest cannot run. The log counts two lines:
  // \b has mended prx into print, and lost3 has no Enter.
  const Str covered = log_of([&] {
    game.type_in_one_poll(U"scene main menu\nprint lost1\nprx\bint lost2\nlost3");
    game.step(2);
  });
  EXPECT_EQ(game.scene_name(), "main menu");
  EXPECT_TRUE(has_text(covered, "консоль перекрыта другой сценой: не выполнены строки, набранные заранее (2): "
                                "\"print lost1\", \"print lost2\"\n"));
  EXPECT_EQ(take_answers(), "");

  // Closed by its key or by a line.
  for (const std::u32string_view keys : {U"print kept\n\x1bprint lost4\n", U"print kept\nscene_back\nprint lost4\n"}) {
    game.press(keycode::console);
    EXPECT_EQ(kvt::text_input, U"") << "a new console starts on an empty line";
    const Str closed = log_of([&] {
      game.type_in_one_poll(keys);
      game.step(4);
    });
    EXPECT_EQ(take_answers(), "kept ");
    EXPECT_EQ(game.scene_name(), "main menu");
    EXPECT_TRUE(has_text(closed, "консоль закрыта: не выполнены строки, набранные заранее (1): \"print lost4\"\n"));
  }

  EXPECT_FALSE(has_text(log_of([&] {
                          game.press(keycode::console);
                          // The escape \x1b ends at the n, which is no hex digit; a letter from a
                          // to f there would be read as part of it.
                          game.type_in_one_poll(U"print kept\n\x1bno line");
                          game.step(3);
                        }),
                        "не выполнены"))
      << "only what an Enter has ended counts as a line";
}

TEST(ConsoleScene, KeepsItsLineWhileAnotherSceneCoversItAndGivesThatSceneNoneOfIt) {
  Headless_game game;
  game.press(keycode::console);
  // The second console opens with "print held" still unfinished in the first. kvt::text_input is
  // shared and shows the line of the console on top, so the covered one must keep its own aside
  // and put it back when it is uncovered.
  game.type_in_one_poll(U"scene CMD\nprint held");
  game.step(2);
  EXPECT_EQ(kvt::scene_mgr.scenes().size(), 3u);
  EXPECT_EQ(kvt::text_input, U"") << "the console above starts on an empty line";

  // What the one above leaves in its line is not the one below's either.
  game.type(U"print second");
  game.press(keycode::escape);
  EXPECT_EQ(kvt::scene_mgr.scenes().size(), 2u);
  EXPECT_EQ(kvt::text_input, U"print held");
  game.press(keycode::enable);
  EXPECT_EQ(take_answers(), "held ");
}

TEST(ConsoleScene, RepeatsTheDeletionKeyWhileItIsHeld) {
  Headless_game game;
  game.press(keycode::console);
  game.type(U"print abcdefgh");
  game.hold(keycode::text_delete);
  game.step(119);
  EXPECT_EQ(kvt::text_input, U"print abcdefg") << "one at the press, and none more for the first 119 steps";
  // Step 126 is 119 + 7. Deletions come 6 steps apart by now, so the six steps after the release
  // reach 132, where the next would fall if the key still counted.
  game.step(7);
  EXPECT_EQ(kvt::text_input, U"print abcde") << "one at step 120 and one at step 126";
  game.release(keycode::text_delete);
  game.step(6);
  EXPECT_EQ(kvt::text_input, U"print abcde");
}

TEST(ConsoleScene, TakesAValueBeyondUnicodeAsAReplacementCharacter) {
  Headless_game game;
  game.press(keycode::console);
  utf32 line = U"print ?";
  // 0x110000 is one past the last code point. Both drawing and running the line must cope with it;
  // the expected bytes are U+FFFD in UTF-8.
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
  // This is typed with the menu on top, so the console opened next must not have it in its line:
  // "lostscene_order" would be no command.
  game.type(U"lost");
  game.press(keycode::console);
  enter(game, U"scene_order");
  EXPECT_EQ(take_answers(), "\nScenes:\n1. main menu\n2. CMD\n3. main menu\n4. CMD\n");

  // Two of the four scenes close and leave the first console on top to take the next line. 0
  // closes nothing, and the largest 32-bit int, far more than the two left, closes both and ends
  // the game.
  enter(game, U"scene_back 2");
  enter(game, U"scene_back 0");
  EXPECT_EQ(kvt::scene_mgr.scenes().size(), 2);
  enter(game, U"scene_back 2147483647");
  EXPECT_FALSE(game.is_running());
}

TEST(ConsoleScene, DrawsItsLineBrightOverADimmedStill) {
  Headless_game game;
  graphic::draw_border = false;
  // The scene dims what the canvas holds, so the fill comes before it opens. Level 200 less 30 and
  // 110 leaves 60; dimming the last frame again would take it lower.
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

TEST(ConsoleScene, ShowsARefusedReloadsErrorWholeInLinesThatKeepClearOfTheEdges) {
  // The second text is spliced in before the closing brace of the config, so it has to begin with
  // a comma; the empty one leaves the canvas size unset.
  for (const Str_view canvas_size : {"", R"(, "graphic": {"canvas_size": [256, 192]})"}) {
    SCOPED_TRACE(canvas_size);
    Headless_game game(R"({"first_start": false, "game": {"locale": "locales/EN.json"})" + Str(canvas_size) + "}");
    game.press(keycode::console);
    // A file made bad after the start, by hand.
    write_text(kvt::cur_dir + kvt::config_file_name, R"({"graphic": {"sync": {"vsync": "yes"}}})");
    enter(game, U"config_reload");
    ASSERT_EQ(kvt::message_mgr->messages().size(), 1u);
    const Message& error = kvt::message_mgr->messages().front();
    const Font_base& font = *graphic::font;
    const Image& canvas = *graphic::canvas;
    // With a text that fits the canvas no line would need breaking, and the checks below would
    // prove little.
    ASSERT_GT(font.text_width(error.text), canvas.width());

    // Only the spaces where lines were broken are gone, and the member stands whole on a line.
    const utf32 shown = kvt::message_mgr->block_text(error, canvas);
    const auto without_spaces = [](utf32 text) {
      std::erase_if(text, [](char32_t c) { return c == U' ' || c == U'\n'; });
      return text;
    };
    EXPECT_EQ(without_spaces(shown), without_spaces(error.text));
    utf32 member;
    // The member is looked for line by line; broken over two lines it would be found in neither,
    // and member would stay empty.
    for (const auto& part : std::views::split(shown, U'\n'))
      if (const utf32 line(part.begin(), part.end()); line.find(U"\"graphic\".\"sync\".\"vsync\")") != utf32::npos)
        member = line;
    EXPECT_FALSE(member.empty()) << utf32_to_8(shown);

    // The screen shows what the list draws, the block of those lines, and nothing of it within the band's margin
    // of either edge.
    const std::uint32_t frame = graphic::frame_count;
    const Image with = game.draw();
    graphic::frame_count = frame;
    Image alone(canvas.width(), canvas.height());
    kvt::message_mgr->draw(alone);
    kvt::message_mgr->clear();
    const Image without = game.draw();
    // Blending by difference with black leaves a pixel as it was, so the two frames must differ
    // exactly where the list drawn alone is not black.
    for (int i = 0; i < with.size(); ++i)
      ASSERT_EQ(with[i] != without[i], alone[i] != pal8::black) << i % with.width() << ", " << i / with.width();
    // The size is taken with one more line break than is drawn, and the centre follows from it;
    // measured without that break, the block would be placed lower than the list places it.
    const Veci block = font.text_size(shown + U'\n');
    Image expected(canvas.width(), canvas.height());
    font.draw(expected, {(canvas.width() - block.x) / 2, (canvas.height() - block.y) / 2}, shown, blend_diff,
              static_cast<int>(frame));
    EXPECT_TRUE(same_pixels(alone, expected));
    const int margin = Message_mgr::band_margin.x;
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < margin; ++x) {
        ASSERT_EQ(alone(x, y), pal8::black) << x << ", " << y;
        ASSERT_EQ(alone(canvas.width() - 1 - x, y), pal8::black) << canvas.width() - 1 - x << ", " << y;
      }
  }
}

TEST(SceneTable, EveryRowOpensTheSceneOfItsName) {
  Headless_game game;
  EXPECT_EQ(scene_table().size(), 12);
  // Each scene is left before the next one opens, so the rows do not pile up on each other.
  for (const Scene_entry& row : scene_table()) {
    EXPECT_EQ(ask("scene " + Str(row.name)), "");
    game.run_for(0.05);
    EXPECT_EQ(game.scene_name(), row.name);
    ask("scene_back");
  }
}

TEST(SceneTable, AGameOpenedByTheConsoleLeadsBackToTheMainMenu) {
  Headless_game game;
  // The console lies under this game, so closing just the top scenes would end there; the way out
  // through the pause menu has to end in the main menu.
  game.press(keycode::console);
  enter(game, U"scene game");
  game.press(keycode::escape);
  game.press(keycode::up, 2);
  game.press(keycode::enable);
  EXPECT_EQ(game.scene_name(), "main menu");
}

TEST(SceneTable, ASceneThatCannotBeBuiltIsNamedWithTheCause) {
  // The first two fail on the type itself; the third has a known type and fails on a member. The
  // last words of the first cause come from the standard library's exception, so another library
  // can word them differently.
  const std::pair<json, Str> cases[]{
      {{{"type", "no such type"}},
       "entity \"broken\": тип загрузчика объекта \"no such type\" не зарегистрирован\nunordered_map::at"},
      {{{"type", 5}}, "entity \"broken\": [json.exception.type_error.302] type must be string, but is number"},
      {{{"type", "bullet"}, {"hp", "many"}},
       "entity \"broken\": [json.exception.type_error.302] type must be number, but is string"},
  };
  for (const auto& [entry, cause] : cases) {
    // The callback prepares the install's folder before the start and changes a copy of the
    // archive, so the built one stays as it is for other tests. No line here spawns the broken
    // entry: its presence in the table is enough to stop the scene.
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
    // The failed scene must not stay half open: the menu is still on top after a step.
    game.step();
    EXPECT_EQ(game.scene_name(), "main menu") << entry;
  }
}

} // namespace
