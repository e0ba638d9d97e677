#pragma once
#include <functional>

#include "core/keys.hpp"
#include "engine/graphic/image/image.hpp"
#include "support/paths.hpp"

/// The whole game without a window, installed in a temporary folder. It starts, steps and draws through the same
/// code as the real program. Its clock advances only with the steps, so a seed and the keys decide everything.
/// The game's state is program-wide: start one for each process, as CTest does for each test.
class Headless_game {
public:
  /// Settings that lead straight to the main menu, in English.
  static constexpr Str_view returning_player = R"({"first_start": false, "game": {"locale": "locales/EN.json"}})";
  /// The sound backends that the game may open: one that plays nothing, unless a test asks for no device at all.
  static inline Str sound_drivers = "null";

  /// Starts the game with this config.json ("{}" is a first start) and runs the step that opens the first scenes.
  explicit Headless_game(Str_view config = returning_player, std::uint32_t seed = 1);
  /// Starts on nothing but what `fill_install` puts into the folder that it is given, resources.zip included.
  Headless_game(const std::function<void(const Str&)>& fill_install, std::uint32_t seed);
  ~Headless_game();
  Headless_game(const Headless_game&) = delete;
  Headless_game& operator=(const Headless_game&) = delete;

  /// Runs update steps, but none after the game has asked to exit.
  void step(int count = 1);
  /// Steps through this much game time, drawing after every `steps_per_frame` steps (never for 0).
  void run_for(Seconds time, int steps_per_frame = 4);
  /// Draws one frame and returns the canvas.
  const Image& draw();

  /// The key goes down, as the host reports a key's first event, and up. Between two steps, keys, characters and
  /// their order come as they would from the keyboard.
  void hold(kvt::keycode key);
  void release(kvt::keycode key);
  /// Holds the key for a step and lets go for a step, in which any scene change that it caused takes effect.
  void press(kvt::keycode key, int times = 1);
  /// Types as the keyboard would: only while a scene takes text.
  void type(std::u32string_view text);
  /// Brings what one poll of the host may bring between two steps: the characters, among which '\b', '\n', '\x1b',
  /// '←', '→', '↑' and '↓' stand for a tap of text deletion, enable, escape and the arrows.
  void type_in_one_poll(std::u32string_view keys);

  /// The top scene's name, or an empty text.
  Str scene_name() const;
  /// False once the game has asked to exit.
  bool is_running() const { return m_running; }
  int screenshot_count() const { return m_screenshot_count; }
  /// The settings and the log lie under its "build/".
  const Temp_install& install() const { return m_install; }

private:
  void start(std::uint32_t seed, void (*open_archive)());
  void install_hooks();

  Temp_install m_install;
  Seconds m_clock = 0;
  bool m_running = true;
  int m_screenshot_count = 0;
};
