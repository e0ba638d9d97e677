#include "e2e/driver/game-driver.hpp"
#include "support/expect.hpp"

namespace {

void enter(Game_driver& game, const Str& line) {
  game.type(line);
  game.press({"Return"});
}

TEST(Console, OpensOverAGameAndRunsAScriptWithACyrillicName) {
  Game_driver game;
  game.configure();
  write_text(game.path("bin/сценарий.txt"), "level empty\nspawn enemy.tutorial 100 50\nhp u 77\nlives\nprint \xFF\n");
  game.start();
  game.press({"grave"});
  enter(game, "scene game");

  // Had the key typed its character, the line would name no command.
  game.press({"grave"});
  game.display().set_clipboard("script_instant сценарий.txt");
  game.press({"ctrl+v", "Return"});
  game.wait_for_output("завершение скрипта");
  game.press({"grave", "grave"});
  enter(game, "scene_order");
  enter(game, "exit");
  ASSERT_EQ(game.wait_for_exit(), 0);

  const Str log = read_text(game.path("log.txt"));
  for (const char* part : {"entity \"enemy.tutorial\" spawned at {100.00, 50.00} uid: 1", "назначено 77 HP",
                           "активных объектов: 1", ": � \n", "\n3. game\n4. CMD\n\n"})
    EXPECT_TRUE(has_text(log, part));
  EXPECT_FALSE(has_text(log, "Error   |"));
}

} // namespace
