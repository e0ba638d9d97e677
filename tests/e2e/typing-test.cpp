// Keys typed into the console faster than the game takes them.
#include "e2e/driver/game-driver.hpp"
#include "support/expect.hpp"

namespace {

Strs type_command(const Str& text) {
  return {"type", "--delay", "0", "--", text};
}

Strs key_command(const Strs& keys) {
  Strs command{"key", "--delay", "0"};
  command.insert(command.end(), keys.begin(), keys.end());
  return command;
}

TEST(Typing, TheLineThatEnterEndsIsTheTextAsTypedUpToThatEnter) {
  Game_driver game;
  game.configure();
  game.start();
  game.press({"grave"});

  // A correction just before the Enter, in the same poll.
  game.type("print abcX");
  game.send_in_one_poll({key_command({"BackSpace", "Return"})});
  // A move of the cursor, which must not wait for the line typed next.
  game.type("print ac");
  game.send_in_one_poll({key_command({"Left", "b", "Return"})});
  game.enter("print END");
  // An Alt+Enter ends no line.
  game.type("print FS");
  game.press({"alt+Return", "alt+Return"});
  game.enter(" 2");
  game.wait_for_output("FS");
  // The clear and the paste in their turn, behind a move that waits for the step.
  game.display().set_clipboard("STE");
  game.type("print lost");
  game.send_in_one_poll({key_command({"Left"}), type_command("X"), key_command({"ctrl+c"}), type_command("print PA"),
                         key_command({"ctrl+v", "Return"})});

  // Lines typed while a long one holds the game, and the escape after them.
  game.send_in_one_poll({type_command("rep 2000000 rep 2 cls"), key_command({"Return"})}, /*wait=*/false);
  game.send_in_one_poll({type_command("print EE1"), key_command({"Return"}), type_command("print EE2"),
                         key_command({"Return", "Escape"})},
                        /*wait=*/false);
  // The first frames come once the long line has run, and after the steps that the game owes by then.
  game.wait_for_frames(3);
  game.press({"grave"});
  game.enter("scene_order");
  game.enter("exit");
  ASSERT_EQ(game.wait_for_exit(), 0);

  const Str log = read_text(game.path("log.txt"));
  EXPECT_EQ(count_of(log, ": abc \n"), 2u) << log;
  for (const char* answer : {": END \n", ": FS 2 \n", ": PASTE \n", ": EE1 \n", ": EE2 \n"})
    EXPECT_EQ(count_of(log, answer), 1u) << answer;
  EXPECT_LT(log.find(": EE1 \n"), log.find(": EE2 \n"));
  EXPECT_TRUE(has_text(log, "\nScenes:\n1. main menu\n2. CMD\n\n")) << "the escape closed the console";
  EXPECT_FALSE(has_text(log, "Error   |"));
  EXPECT_FALSE(has_text(log, "не выполнены"));
}

} // namespace
