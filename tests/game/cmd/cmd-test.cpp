// Lines, errors, aliases and completion, and the commands that need no game.
#include <algorithm>

#include "core/debug-switches.hpp"
#include "core/game-settings.hpp"
#include "core/paths.hpp"
#include "core/resources.hpp"
#include "core/timing.hpp"
#include "dialogue.hpp"
#include "game/cmd/cmd-maker.hpp"
#include "game/cmd/words.hpp"
#include "game/util/message-mgr.hpp"
#include "settings/settings.hpp"
#include "support/expect.hpp"
#include "support/game/headless-game.hpp"
#include "util/random.hpp"

namespace {

TEST(Console, HasItsCommandsInOrderAndAllAreDocumented) {
  // The whole list is compared as one string, so adding, renaming or moving a command needs a
  // change here. join_words puts a space after the last word too.
  EXPECT_EQ(join_words(g_cmd.get_names(), 0),
            "# abilities abort alias clear clear_abilities clear_entities clear_tasks cls collided collider "
            "config_reload copy deg direct dmg draw_entities drep error exit flag flags force fps give grids help "
            "hitboxes hp kill level levels lives log_console log_screen print render rep restart resurect scene "
            "scene_back scene_order script script_instant seed spawn speed stats stats_end tickrate timed tp version ");
  const Str manual = read_text(source_dir() + "docs/console.md");
  // A name counts as documented when it stands straight after a backtick, closed by a second one
  // or followed by a space; the bare word in prose is not enough.
  for (const Str& name : g_cmd.get_names())
    EXPECT_TRUE(has_text(manual, '`' + name + '`') || has_text(manual, '`' + name + ' ')) << name;
}

TEST(Console, SplitsLinesAndReportsFailures) {
  const Headless_game game;
  // Quotes join and do not separate: a"b  c"d is the one word "ab  cd", and a quote left open runs
  // to the end of the line. A tab is no separator, so "print\tx" is looked up as one name, and #
  // needs a space after it. Each byte outside valid UTF-8 comes back as its own replacement
  // character: two for E2 82, three for ED A0 80.
  expect_dialogue({
      {R"(PRINT  a"b  c"d "" "e  f)", "ab  cd e  f "},
      {"print {} {0:n} %s Ёж", "{} {0:n} %s Ёж "},
      {"print a\xFF \xD0 \xE2\x82z \xC0\xAF \xED\xA0\x80", "a� � ��z �� ��� "},
      {"\xF0 1", "! not finded command \"� 1\""},
      {"print\tx", "! not finded command \"print\tx\""},
      {"# note", ""},
      {"#note", "! not finded command \"#note\""},
      {"error a b", "! a b "},
      {"   ", "!!"},
      {"", ""},
  });
  // The blank line failed and is still remembered, while the empty line run after it did not take
  // its place.
  EXPECT_EQ(g_cmd.last_line(), "   ");
  const Str log = log_of([] { g_cmd.exec("error x"); });
  EXPECT_TRUE(log.starts_with("Error   | ") && log.ends_with(": error while execute command \"error x\":\nin : x \n"))
      << log;
}

TEST(Console, RefusesMissingAndBadArguments) {
  const Headless_game game;
  // The order of the checks shows in the rows: with 4000001 and -1 both wrong, drep names the
  // count, and with 4000000, the largest allowed, it gets as far as the delay. A count that is no
  // number, as in "rep x cls", is reported as below 1.
  expect_dialogue({
      {"print", "! need more parameters for print command"},
      {"alias a", "! need more parameters for alias command"},
      {"log_screen", "! need more parameters for log_screen command"},
      {"script", "! need more parameters in script command"},
      {"timed 1", "! в команде timed недостаточно аргументов"},
      {"timed -1 cls", "! задержка < 0"},
      {"rep", "! в команде repeat не задано число повторений"},
      {"rep 0", "! в команде repeat не задана команда для повторения"},
      {"rep x cls", "! число повторений не должно быть меньше 1"},
      {"drep 1", "! не задана задержка"},
      {"drep 4000001 -1 cls", "! число повторений не должно быть больше 4M"},
      {"drep 4000000 -1 cls", "! задержка должна быть положительной"},
      {"stats f 1", "! в команде stat задано мало параметров"},
      {"stats f 0 0", "! неправильный параметр таймаута"},
      {"stats f 1 x", "! неправильный параметр задержки между сохранениями"},
      {"RENDER", "! у команды render не задан параметр"},
      {"grids", "! в команде мало аргументов"},
      {"tickrate 0", "! тикрейт должен быть больше 0"},
      {"scene MAIN   MENU", "! error while going to scene \"MAIN MENU\""},
      {"scene_back -1", "! число сцен не должно быть меньше 0"},
      {"scene_back x", "!!"},
      {"give dummy", "! нужен игрок"},
  });
  for (const char* line : {"spawn enemy.cosmic", "kill 1", "copy 1", "hp 1", "flags 1", "speed 1 1", "lives",
                           "collided", "clear_entities", "collider grid", "level space", "restart", "resurect"})
    EXPECT_EQ(ask(line), "! команда работает только в игре") << line;

  set_rand_seed(5);
  const real first_draw = rand_real(0, 1);
  // Seeding with 5 again makes the next draw repeat first_draw, unless a refused line takes a
  // random number first; the last check would then see a later draw of the sequence.
  set_rand_seed(5);
  for (const char* line : {"spawn enemy.cosmic", "deg 1"})
    EXPECT_EQ(ask(line), "! команда работает только в игре") << line;
  EXPECT_EQ(rand_real(0, 1), first_draw) << "a random place or angle is not drawn for nothing";
}

TEST(Console, TellsTheVersion) {
  const Headless_game game;
  Str shape = ask("version");
  // Each digit becomes 9, so the layout is checked whatever the numbers are: 7.12 would read 9.99.
  std::ranges::replace_if(
      shape, [](char c) { return c >= '0' && c <= '9'; }, '9');
  EXPECT_TRUE(shape.starts_with("game version: v9") && shape.ends_with("9 99.99.9999 99:99")) << shape;
}

TEST(Console, OutputCanBeSwitchedOffAndCleared) {
  const Headless_game game;
  // The word "on" switches the screen off, as the silent print after it shows, while -1 switches
  // it on again: the loop below finds its message there.
  expect_dialogue({{"log_screen on", ""}, {"print x", ""}, {"log_screen -1", ""}, {"log_console 0", ""}});
  for (const char* clear : {"clear", "cls"}) {
    EXPECT_EQ(log_of([] { g_cmd.exec("error"); }), "");
    EXPECT_EQ(kvt::message_mgr->messages().size(), 1);
    g_cmd.exec(clear);
    EXPECT_EQ(take_answers(), "") << clear;
  }
}

TEST(Console, AliasesRunTheirLineAndAnEndlessChainFailsOnce) {
  const Headless_game game;
  // An alias drops the words after it, so "pp more words" prints just hello. It does not replace a
  // command of the same name: help below still gives its own text. ping and pong multiply up to
  // 1000, then 1,000,000, then 1,000,000,000, the first product over the cap. The last row shows
  // that lines run again after loop has hit the depth limit.
  expect_dialogue({
      {"alias pp print hello", ""},
      {"rep 2 pp more words", "hello  | hello "},
      {"alias help print never", ""},
      {"alias ping rep 1000 pong", ""},
      {"alias pong rep 1000 ping", ""},
      {"ping", "! число повторений вложенных rep вместе не должно быть больше 4M (1000000000)"},
      {"alias loop loop", ""},
      {"loop", "! команды вложены друг в друга глубже 64 раз"},
      {"pp", "hello "},
  });
  EXPECT_EQ(g_cmd.last_line(), "pp") << "the outer line is the one to bring back";
  const Str help = ask("help");
  EXPECT_TRUE(help.starts_with("Commands info:\n* # - start of one-line commentary\n"));
  EXPECT_TRUE(has_text(help, "* version - print game version\n* pp - alias for \"print hello \"\n"));
}

TEST(Console, NestedRepeatsShareOneCapAndPastItNothingRuns) {
  const Headless_game game;
  const Str refused = "! число повторений вложенных rep вместе не должно быть больше 4M ";
  // A refused line answers with the error and no x, so the product is checked before the innermost
  // command runs. 4000000 times 4000000 needs more than 32 bits. In the long row ten levels give
  // 3,628,800, still allowed, and the eleventh makes 39,916,800.
  expect_dialogue({
      {"rep 2 rep 3 print x", "x  | x  | x  | x  | x  | x "},
      {"rep 2 rep 2000001 print x", refused + "(4000002)"},
      {"rep 4000000 rep 4000000 cls", refused + "(16000000000000)"},
      {"alias million rep 1000000 print x", ""},
      {"rep 5 million", refused + "(5000000)"},
      {"rep 1 rep 2 rep 3 rep 4 rep 5 rep 6 rep 7 rep 8 rep 9 rep 10 rep 11 print x", refused + "(39916800)"},
  });
  EXPECT_EQ(g_cmd.last_line(), "rep 1 rep 2 rep 3 rep 4 rep 5 rep 6 rep 7 rep 8 rep 9 rep 10 rep 11 print x");

  // At the cap, the line runs: 4,000,000 comments.
  EXPECT_EQ(ask("rep 2 rep 2000000 # x"), "");
}

TEST(Console, SetsTheEngineSwitches) {
  const Headless_game game;
  graphic::cur_fps = 60;
  graphic::set_vsync(true);
  // Numbers are read from the front, so 120x counts as 120. The switches read their word
  // differently: 00 turns draw_entities off but hitboxes on, and false turns grids on. The seed is
  // past the signed 32-bit range and must arrive whole.
  expect_dialogue({
      {"fps", "FPS: 60"},
      {"fps -5", "лимит FPS выключен"},
      {"tickrate 120x", "тикрейт игры = 120"},
      {"seed 4000000000", "новый сид рандома = 4000000000"},
      {"render abc", "рендер выключен"},
      {"draw_entities 00", "показ игровых объектов выключен"},
      {"hitboxes 00", "режим показа хитбоксов включён"},
      {"grids false", "режим показа сетки включён"},
  });
  EXPECT_TRUE(graphic::disable_frame_limit && kvt::debug_hitboxes && kvt::debug_grid);
  EXPECT_FALSE(graphic::vsync || graphic::drawable || kvt::debug_objects);
  EXPECT_EQ(kvt::target_update_time, 1.0 / 120);
  EXPECT_EQ(kvt::rand_seed, 4'000'000'000);

  EXPECT_EQ(ask("fps 144"), "лимит FPS = 144");
  EXPECT_TRUE(!graphic::disable_frame_limit && graphic::target_fps == 144);

  write_text(game.install().path() + "build/configs/config.json", R"({"game": {"hud": "roman"}})");
  EXPECT_EQ(ask("config_reload"), "конфиг перезагружен");
  EXPECT_EQ(hud_name, "roman");
  g_cmd.exec("exit");
  EXPECT_FALSE(game.is_running());
}

TEST(Console, AReloadThatFailsNamesTheMemberAndChangesNothing) {
  const Headless_game game;
  const Str path = kvt::cur_dir + kvt::config_file_name;
  // The good hud member stands before the bad vsync one, so a reload that applied members as it
  // read them would leave hud_name at "roman".
  const Str text = R"({"game": {"hud": "roman"}, "graphic": {"sync": {"vsync": "yes"}}})";
  write_text(path, text);
  EXPECT_EQ(ask("config_reload"),
            "! STD Error: [json.exception.type_error.302] type must be boolean, but is string (file \"" + path +
                "\", member \"graphic\".\"sync\".\"vsync\")");
  EXPECT_EQ(hud_name, "asci");
  // Saving after the refused reload must not write over the file, or the player's own text would
  // be lost along with its mistake.
  save_config();
  EXPECT_EQ(read_text(path), text);
}

TEST(Completion, OffersNamesAndThenTheCommandsOwnLines) {
  const Headless_game game;
  // A lone word is matched against the names by exact case, so Sc finds nothing; once a space
  // follows, Level and FLAG find their commands. With a word too many, "level space x" gives the
  // names that begin with level.
  const std::pair<Str, Strs> cases[]{
      {"sc", {"scene ", "scene_back ", "scene_order ", "script ", "script_instant "}},
      {"Sc", {}},
      {"   ", {}},
      {"\"level\"", {}},
      {"Level ", {"Level space", "Level tutorial", "Level empty"}},
      {"level tu", {"level tutorial"}},
      {"level space x", {"level ", "levels "}},
      {"give dummy 3", {"give dummy"}},
      {"give x", {"give "}},
      {"alias p pr", {"alias p print"}},
      {"collider e", {"collider empty", "collider experimental", "collider experimental-2"}},
      {"scene game x", {"scene game", "scene game pause", "scene game over"}},
      {"FLAG u is_", {"flag u is_bullet", "flag u is_enemy", "flag u is_player"}},
      {"spawn enemy.snake", {"spawn enemy.snake.head", "spawn enemy.snake.tail"}},
      {"kill", {"kill "}},
  };
  for (const auto& [line, proposals] : cases)
    EXPECT_EQ(g_cmd.complete(line), proposals) << line;
  EXPECT_EQ(g_cmd.complete(""), g_cmd.get_names());
  EXPECT_EQ(g_cmd.complete("flag u is_ 1").size(), 37);

  // The spawn row above has made the entity names known, so they must still be offered with the
  // archive gone.
  kvt::archive.reset();
  EXPECT_EQ(g_cmd.complete("spawn player"), Strs{"spawn player.boo.dark"}) << "the file is read only once";

  // This completion function throws; complete must not pass that on, but offer the plain name
  // instead.
  const Cmd_maker::Row faulty{"faulty", "", [](Cmd&, const Strs&) {}, [](const Strs&) -> Strs { kvt::fail("no"); }};
  add_commands(g_cmd, {&faulty, 1});
  EXPECT_EQ(g_cmd.complete("faulty"), Strs{"faulty "});
}

} // namespace
