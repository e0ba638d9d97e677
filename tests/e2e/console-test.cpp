#include "e2e/driver/game-driver.hpp"
#include "support/expect.hpp"

namespace {

TEST(Console, OpensOverAGameAndRunsAScriptWithACyrillicName) {
  Game_driver game;
  game.configure();
  write_text(game.path("bin/сценарий.txt"), "level empty\nspawn enemy.tutorial 100 50\nhp u 77\nlives\nprint \xFF\n");
  game.start();
  game.press({"grave"});
  game.enter("scene game");

  // Had the key typed its character, the line would name no command.
  game.press({"grave"});
  game.display().set_clipboard("script_instant сценарий.txt");
  game.press({"ctrl+v", "Return"});
  game.wait_for_output("завершение скрипта");
  game.press({"grave", "grave"});
  game.enter("scene_order");
  game.enter("exit");
  ASSERT_EQ(game.wait_for_exit(), 0);

  const Str log = read_text(game.path("log.txt"));
  for (const char* part : {"entity \"enemy.tutorial\" spawned at {100.00, 50.00} uid: 1", "назначено 77 HP",
                           "активных объектов: 1", ": � \n", "\n3. game\n4. CMD\n\n"})
    EXPECT_TRUE(has_text(log, part));
  EXPECT_FALSE(has_text(log, "Error   |"));
}

// A line that held the picture for long would make the driver give up waiting for a frame, which tells a hang
// from a busy machine. How long the lines below hold it is measured by the benchmark `console_flood`.

TEST(Console, AnswersAndDrawsOnThroughLinesThatAskForTooMuchWork) {
  Game_driver game;
  game.configure();
  write_text(game.path("bin/four-million.txt"), "rep 4000000 cls\n");
  game.start();
  game.press({"grave"});
  // Each would keep the old console busy for minutes or hours.
  const Strs floods{"rep 49999 timed 0 rep 4000000 cls", "rep 100 script_instant four-million.txt"};
  for (std::size_t i = 0; i < floods.size(); ++i) {
    game.type(floods[i]);
    game.press({"Return"});
    const Str answer = "answer " + std::to_string(i);
    game.enter("print " + answer);
    game.wait_for_output(answer);
    game.wait_for_frames(3);
  }
  game.enter("exit");
  ASSERT_EQ(game.wait_for_exit(), 0);

  const Str log = read_text(game.path("log.txt"));
  EXPECT_EQ(count_of(log, "за шаг выполнено больше 4000000 команд, все задачи удалены"), floods.size());
}

TEST(Console, RunsTheLinesTypedWhileALongOneRunsOneByOne) {
  Game_driver game;
  game.configure();
  game.start();
  game.press({"grave"});
  game.type("rep 2000000 rep 2 cls");
  // Straight to the display, as the driver would wait for a frame, and none comes until the long line has run.
  const X_display& display = game.display();
  display.xdotool({"key", "Return"});
  for (const char* line : {"print AAA1", "print BBB2"}) {
    display.xdotool({"type", "--delay", "0", "--", line});
    display.xdotool({"key", "Return"});
  }
  // Lines run in the order typed, so once this one has run, so have the two before it.
  game.enter("print CCC3");
  game.wait_for_output("CCC3");
  game.enter("exit");
  ASSERT_EQ(game.wait_for_exit(), 0);

  const Str log = read_text(game.path("log.txt"));
  EXPECT_EQ(count_of(log, ": AAA1 \n"), 1u) << log;
  EXPECT_EQ(count_of(log, ": BBB2 \n"), 1u);
  EXPECT_LT(log.find("AAA1"), log.find("BBB2"));
  EXPECT_FALSE(has_text(log, "Error   |"));
}

TEST(Console, AnswersAndPlaysOnAfterALineThatWouldFillTheMemoryWithEntities) {
  Game_driver game;
  game.configure();
  game.start();
  game.press({"grave"});
  game.enter("scene game");
  game.press({"grave"});
  const std::uint64_t memory_before = game.resident_bytes();

  // The old game answered after 15 s and then took more than 3 GB and showed no frame for minutes.
  game.type("rep 4000000 spawn bullet.hunter 2 r");
  game.press({"Return"});
  game.enter("print answered");
  game.wait_for_output("answered");
  // With the console closed, the full world steps and draws.
  game.press({"grave"});
  game.wait_for_frames(20);
  constexpr std::uint64_t mebibyte = 1 << 20;
  EXPECT_LT(game.resident_bytes(), memory_before + 64 * mebibyte);

  game.press({"grave"});
  game.enter("exit");
  ASSERT_EQ(game.wait_for_exit(), 0);
  const Str log = read_text(game.path("log.txt"));
  EXPECT_TRUE(has_text(log, "uid: 5000\n")) << "the ship and 4,999 bullets";
  EXPECT_FALSE(has_text(log, "uid: 5001\n"));
  EXPECT_TRUE(has_text(log, "живых объектов уже 5000: больше создать нельзя"));
}

} // namespace
