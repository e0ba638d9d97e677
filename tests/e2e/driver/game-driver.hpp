#pragma once
#include <functional>

#include "e2e/driver/x-display.hpp"
#include "util/json-fwd.hpp"

/// The real program, installed in a temporary folder and played on a display of its own.
///
/// Nothing here waits for a fixed time. The game is frozen while keys are sent and then runs until it has shown a
/// few frames. A press goes down and up while it is frozen, so the game takes both in one poll and counts a tap: one
/// press, down for one update step, however long the machine stalls afterwards, so a menu never repeats it. Only
/// `hold` leaves a key down, for as long as the test and the machine take, which may be long enough to repeat.
/// Keys have xdotool's names: "Return", "Down", "F2", "alt+Return". A wait that runs out throws `kvt::Error`.
class Game_driver {
public:
  /// A fresh install, without settings.
  explicit Game_driver(Auto_repeat repeat = Auto_repeat::off);
  /// After a failure it prints what the program wrote, and saves the screen as failed-screen.png in the build folder.
  ~Game_driver();
  Game_driver(const Game_driver&) = delete;
  Game_driver& operator=(const Game_driver&) = delete;

  /// Writes settings that lead straight to the main menu, in English and at 60 FPS, with `changes` merged in.
  void configure(Str_view changes = "{}");

  /// Starts the program with its window in the screen's corner, and waits until the first scene shows.
  void start(const Strs& args = {});
  /// Runs the program to its end with no display, and gives its exit status.
  int run_without_display(const Strs& args = {});
  /// Waits for the program's end and gives its exit status.
  int wait_for_exit();
  /// Leaves through the last row of a main menu whose cursor is on the first, and gives the exit status.
  int quit_from_main_menu();

  /// Taps each key in turn, and lets the game react to each before the next.
  void press(const Strs& keys);
  /// For a test of a held key: it stays down until `release`.
  void hold(const Str& key) { send({"keydown", key}); }
  void release(const Str& key) { send({"keyup", key}); }
  /// Types ASCII text in one poll. A letter bound to a virtual key counts as a tap of it, as a pressed one does.
  void type(const Str& text) { send({"type", "--delay", "0", "--", text}); }
  /// Types a line and presses Return, as into the console.
  void enter(const Str& line) {
    type(line);
    press({"Return"});
  }
  void right_click() { send({"click", "3"}); }
  /// Runs these xdotool commands in turn while the game is frozen, so that it takes all that they send in one poll.
  /// Unless `wait` is false, it then waits for frames as the other sends do; while a long step holds the game, none
  /// comes to wait for.
  void send_in_one_poll(const std::vector<Strs>& xdotool_commands, bool wait = true);
  void resize_window(int width, int height);

  /// Returns once this many more frames have been shown, or the program has ended.
  void wait_for_frames(int count);
  void wait_for_output(Str_view part);
  /// Waits until the whole screen satisfies `matches`.
  void wait_for_screen(Str_view what, const std::function<bool(const Picture&)>& matches);

  /// Presses the key and reads the new file.
  Picture take_screenshot(const Str& key = "F2");
  /// What the window shows now.
  Picture window_picture();
  Recti window_rect();

  /// What the last run has written to the terminal.
  Str output() const;
  /// The memory that the running program holds now.
  std::uint64_t resident_bytes() const;
  json config() const;
  utf32 nickname() const;
  /// A file of the install, such as "log.txt" or "configs/config.json".
  Str path(const Str& name) const { return m_dir.path() + "build/" + name; }
  X_display& display();

private:
  void launch(const Strs& args, const Str& display_variable);
  /// Runs xdotool while the game is frozen, then lets the game see the result.
  void send(const Strs& xdotool_args);
  Str window_id();

  Auto_repeat m_repeat;
  Temp_dir m_dir;
  Unique<X_display> m_display;
  Unique<Process> m_game;
};
