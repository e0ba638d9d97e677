// The commands that leave a task behind: timers, scripts and statistics.
#include <algorithm>

#include "core/paths.hpp"
#include "core/task.hpp"
#include "core/timing.hpp"
#include "dialogue.hpp"
#include "game/cmd/runaway.hpp"
#include "game/entity/entity-mgr.hpp"
#include "support/expect.hpp"
#include "support/game/running-game.hpp"
#include "support/odd-file.hpp"

namespace {

/// The answers of each of the next steps.
Strs answers_by_step(Headless_game& game, int steps) {
  Strs answers;
  for (int i = 0; i < steps; ++i) {
    game.step();
    // Taking the answers also empties them, so each entry holds one step's answers, joined by " |
    // ", and a silent step gives "".
    answers.push_back(take_answers());
  }
  return answers;
}

/// Writes a script beside the executable and gives its whole path, in quotes.
Str put_script(const Str& name, Str_view text) {
  // The name is appended directly, so `cur_dir` has to end with a separator. The quotes keep a
  // path with spaces one argument and match how the script messages print it.
  write_text(kvt::cur_dir + name, text);
  return '"' + kvt::cur_dir + name + '"';
}

TEST(Timers, TimedRunsOnceAfterItsDelayAndKeepsQuotedWords) {
  Headless_game game;
  EXPECT_EQ(ask(R"(timed 1 print "a  b")"), R"(команда ""print" "a  b" " поставлена на таймер)");
  game.step(241);
  EXPECT_EQ(take_answers(), "");
  // The line comes at the 242nd step and not again, which pins the delay to a single step.
  EXPECT_EQ(answers_by_step(game, 2), (Strs{"a  b ", ""}));
  // `rep` joins the words again without their quotes, so `print` gets `a` and `b` apart and the
  // double space is lost, unlike with `timed`.
  EXPECT_EQ(ask(R"(rep 1 print "a  b")"), "a b ");
}

TEST(Timers, DrepRunsExactlyItsCount) {
  Headless_game game;
  EXPECT_EQ(ask("drep 2 0 print x"), R"(команда "print x " поставлена на повторение 2 раз каждые 0.000 секунд)");
  // A period of 0 means one run a step, not both runs at once.
  EXPECT_EQ(answers_by_step(game, 3), (Strs{"x ", "x ", ""}));
  ask("drep 3 0.0001 print x"); // many periods to a step
  EXPECT_EQ(answers_by_step(game, 2), (Strs{"x  | x  | x ", ""}));
  ask("drep 5 0.5 print x");
  // The runs fall due at 0.5 and 1.0 s, the first only after a whole period, so 1.25 s holds two
  // of the five.
  game.run_for(1.25, 0);
  EXPECT_EQ(take_answers(), "x  | x ");
}

TEST(Timers, ClearTasksFromATaskDropsThemAllWithoutRunningThem) {
  Headless_game game;
  // All nine runs are due in the first step, but the first run removes its own task as well, so
  // the answer comes once. The timer was due in that step too and is dropped unrun.
  ask("drep 9 0.0001 clear_tasks");
  ask("timed 0 print never");
  EXPECT_EQ(answers_by_step(game, 2), (Strs{"все задачи удалены", ""}));
  EXPECT_EQ(kvt::task_mgr.size(), 0);
}

TEST(Scripts, RunOneLineAStepPastErrors) {
  Headless_game game;
  const Str path = put_script("sub/тест 1.txt", "print a\n\n\xFF\nprint b");
  // The backslash is accepted and comes back as a slash in the reported path.
  EXPECT_EQ(ask(R"(script "sub\тест 1.txt")"), "запуск скрипта " + path);
  // The empty line uses up a step, the bad one is reported without stopping the script, and the
  // last line runs though no newline ends it. The closing message takes a step of its own.
  EXPECT_EQ(answers_by_step(game, 6),
            (Strs{"a ", "", "! not finded command \"�\"", "b ", "завершение скрипта " + path, ""}));
}

TEST(Scripts, AMissingFileIsReported) {
  Headless_game game;
  const Str path = '"' + kvt::cur_dir + "none.txt\"";
  const Str not_found = "файл скрипта " + path + " не найден.\nИгнор исполнения скрипта";
  EXPECT_EQ(ask("script none.txt"), not_found);
  // `script` opens its file at once, while `script_instant` only leaves a task, so its error comes
  // with the next step, after the closing message.
  EXPECT_EQ(ask("script_instant none.txt"), "");
  EXPECT_EQ(answers_by_step(game, 2), (Strs{"завершение скрипта " + path + " | " + not_found, ""}));
}

TEST(Scripts, RefuseAtOnceWhatIsNoRegularFile) {
  Headless_game game;
  for (const Odd_file::Kind kind : Odd_file::kinds) {
    Odd_file odd(kind);
    const Str refused = "файл скрипта \"" + odd.path() + "\" не является обычным файлом.\nИгнор исполнения скрипта";
    Strs answers;
    // Opening a fifo for reading blocks until a writer comes, which would freeze the game. The
    // refusal therefore has to come before the file is opened, for both commands.
    const bool waited = odd.waited_on([&] {
      answers.push_back(ask("script " + odd.path()));
      answers.push_back(ask("script_instant " + odd.path()));
      for (const Str& later : answers_by_step(game, 2))
        answers.push_back(later);
    });
    EXPECT_EQ(answers, (Strs{refused, "", "завершение скрипта \"" + odd.path() + "\" | " + refused, ""}))
        << Odd_file::name_of(kind);
    EXPECT_FALSE(waited) << Odd_file::name_of(kind);
  }
}

TEST(Scripts, ALineTooLongToBeOneEndsTheScriptWithOneError) {
  Headless_game game;
  constexpr std::size_t longest = std::size_t{1} << 20;
  // The first line is 2 + 1048574 = 1048576 bytes, exactly the limit, and passes as a silent
  // comment. The third is one byte longer, so the script ends there and the last line is not
  // reached.
  const Str path = put_script("long.txt", "# " + Str(longest - 2, 'x') + "\nprint a\n# " + Str(longest - 1, 'x') +
                                              "\nprint never\n");
  const Str error = "строка скрипта " + path + " длиннее 1048576 байт, остаток скрипта пропущен";
  const Str end = "завершение скрипта " + path;
  ask("script long.txt");
  EXPECT_EQ(answers_by_step(game, 4), (Strs{"", "a ", error + " | " + end, ""}));
  ask("script_instant long.txt");
  // The same lines as above, but all within one step, and the starting message comes in that step
  // instead of at the command.
  EXPECT_EQ(answers_by_step(game, 2), (Strs{"запуск скрипта " + path + " | a  | " + error + " | " + end, ""}));
}

TEST(Scripts, OneThatRunsItselfTakesAStepForEachRound) {
  Headless_game game;
  const Str path = put_script("self.txt", "script_instant self.txt\n");
  ask("script_instant self.txt");
  // A script started from a script waits for the next step. If it ran in the same step, that step
  // would never end.
  EXPECT_EQ(answers_by_step(game, 200), Strs(200, "запуск скрипта " + path + " | завершение скрипта " + path));
}

TEST(Scripts, TasksThatMultiplyAllEndWithOneError) {
  Headless_game game;
  put_script("slow.txt", "script slow.txt\nscript slow.txt\n");
  // The count alone is above the limit of 50000, so the first round already hits it.
  put_script("instant.txt", "rep 60000 script_instant instant.txt\nscript_instant instant.txt\n");
  // Each `twins` leaves 300 timers that each run `twins` again: 300 after the command, then 300 *
  // 300 = 90000 in the next step, over the limit of 50000.
  ask("alias twins rep 300 timed 0 twins");
  ask("alias swarm drep 30 0.0001 rep 300 swarm");
  ask("log_console 0");
  const std::pair<Str, Str> cases[]{
      {"script slow.txt", "256"}, {"script_instant instant.txt", "50000"}, {"twins", "50000"}, {"swarm", "50000"}};
  for (const auto& [line, limit] : cases) {
    ask(line);
    // The size is watched so that a failure does not take the machine's memory with it.
    for (int step = 0; step < 30 && kvt::task_mgr.size() <= max_tasks; ++step)
      game.step();
    // Going over the limit drops the tasks altogether, not only the surplus. The assertion stops
    // the test here, as tasks left over would spill into the next case.
    ASSERT_EQ(kvt::task_mgr.size(), 0) << line;
    const Str answers = take_answers();
    EXPECT_TRUE(has_text(answers, "! запущено больше " + limit + " задач")) << line;
    // The other messages hold no exclamation mark, so this counts the errors: one, however many
    // tasks were refused.
    EXPECT_EQ(std::ranges::count(answers, '!'), 1) << line;
  }
  // The limit must not stay in force once the tasks are gone.
  EXPECT_TRUE(ask("script slow.txt").starts_with("запуск скрипта"));
}

TEST(Scripts, AnInstantOneStepsTheEntitiesAndOutlivesALevelChange) {
  Running_game game(Running_game::Start::arena);
  // `lives` counts an entity only after it has joined the list at a step, so the answer of 1 shows
  // that the entities are stepped between the lines. `level` drops the waiting timer but not the
  // script that runs it.
  const Str path = put_script("a.txt", "level empty\nspawn enemy.tutorial 9 9\nlives\n");
  ask("script_instant " + path);
  ask("timed 0 print never");
  EXPECT_EQ(answers_by_step(game, 2),
            (Strs{"запуск скрипта " + path + " | Level \"empty\" selected | " +
                      "entity \"enemy.tutorial\" spawned at {9.00, 9.00} uid: 1 | активных объектов: 1 | " +
                      "завершение скрипта " + path,
                  ""}));
}

TEST(Scripts, TheShippedDemoRunsWithoutAnError) {
  Headless_game game;
  const Str log = log_of([&game] {
    g_cmd.exec("script \"" + build_dir() + "bin/demo.txt\"");
    game.run_for(8.5, 60);
  });
  EXPECT_TRUE(has_text(log, "the tour is over"));
  EXPECT_FALSE(has_text(log, "Error   |"));
}

TEST(Statistics, WriteAHeaderAndARowForEachInterval) {
  Headless_game game;
  const Str file = game.install().path() + "stats.txt";
  // The values are set by hand so that the row is known. Times are in seconds here and in
  // milliseconds in the file: 0.00321 becomes 3.21000. 360.125 is exact in binary and prints as
  // 360.12, a tie rounded to even.
  graphic::soft_draw_time = 0.00321;
  graphic::last_frame_interval = 0.002;
  kvt::real_dt = 0.5;
  graphic::cur_fps = 360.125;
  kvt::cur_ups = 240;
  EXPECT_EQ(ask("stats " + file + " 2.5 1"),
            "Начат сбор статистики... | Статистика сохранится в файл \"" + file + "\" | Завершение через 2.5 сек.");
  // Rows are due after 1 and 2 s. The third would come at 3 s, after the end at 2.5 s, so there
  // are two.
  game.run_for(3, 0);
  EXPECT_EQ(take_answers(), "сбор статистики завершён");
  const Str row = "3.21000|2.00000|0.00000|500.00000|360.12|240.00|0|0|\n";
  EXPECT_EQ(read_text(file), "'Software draw time Ms.'|'Hardware draw time Ms.'|'tick time Ms.'|'Real Dt. Ms.'|'FPS'|"
                             "'tickrate'|'Lives'|'Entities capacity'|\n" +
                                 row + row);
}

TEST(Statistics, ANewRecordingEndsTheOldOneAndNeedsItsFile) {
  Running_game game(Running_game::Start::arena);
  const Str file = game.install().path() + "stats.txt";
  ask("stats " + file + " 100 0.001");
  game.step();
  // The file is read while the recording still runs, so a row has to reach it at once and not wait
  // in a buffer.
  EXPECT_TRUE(read_text(file).ends_with(fmt::format("|1|{}|\n", kvt::entity_mgr->entities().capacity())));
  // The old recording is ended before the new file is opened, and `/`, a directory, cannot be
  // opened. After that failure no recording is left, so `stats_end` has nothing to end.
  expect_dialogue({
      {"stats / 1 1", "сбор статистики завершён | сбор статистики принудительно завершён | "
                      "! не удалось открыть файл \"/\""},
      {"stats_end", "не удалось завершить запись статистики, так как она и не начиналась"},
  });
  game.step();
  EXPECT_EQ(kvt::task_mgr.size(), 0);

  Odd_file fifo(Odd_file::Kind::fifo);
  Str answer;
  // Opening a fifo for writing can block until a reader comes, so it has to be refused without
  // waiting.
  EXPECT_FALSE(fifo.waited_on([&] { answer = ask("stats " + fifo.path() + " 1 1"); }));
  EXPECT_EQ(answer, "! не удалось открыть файл \"" + fifo.path() + '"');
  // A device that takes the rows at once does, as it did.
  Odd_file null(Odd_file::Kind::null);
  EXPECT_TRUE(has_text(ask("stats " + null.path() + " 1 1"), "Начат сбор статистики..."));
  ask("stats_end");
}

} // namespace
