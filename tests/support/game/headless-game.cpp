/*
 * Starts the game in a temporary folder, with hooks in place of a window, and drives it from a
 * clock of its own. Both constructors fill the folder first and then share `start`, which ends
 * with one step. After that, time passes only in `step`, through which `run_for` and `press` also
 * go, while `draw` renders without moving the clock. The canvas, hooks, keys and tasks are global,
 * so the destructor resets them for the next game in the process.
 */
#include "support/game/headless-game.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/hooks.hpp"
#include "core/paths.hpp"
#include "core/resources.hpp"
#include "core/step.hpp"
#include "core/task.hpp"
#include "core/text-input.hpp"
#include "core/timing.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "engine/graphic/image/color-tables.hpp"
#include "engine/graphic/image/screen-palette.hpp"
#include "game/app/frame.hpp"
#include "game/app/lifecycle.hpp"
#include "game/app/update.hpp"
#include "game/scene/scene-mgr.hpp"
#include "settings/settings.hpp"
#include "util/random.hpp"
#include "util/str-util.hpp"

namespace {

// Key ids begin at 1 and slots at 0, so key 1 lies in slot 0. Key 0 would wrap around to a huge
// index, which `at` answers by throwing. The table must have its size already.
void bind_key(kvt::keycode key, int scancode) {
  kvt::keys_info.at(static_cast<std::size_t>(key) - 1) = {key, n2u32(scancode), scancode};
}

/// Each key's scan code is its own number.
void reset_keys() {
  kvt::keys_info.resize(kvt::key_count - 1);
  for (int id = 1; id < static_cast<int>(kvt::key_count); ++id)
    bind_key(static_cast<kvt::keycode>(id), id);
}

/// There is no window to change, so these only store what they are given, as the host's do.
void install_window_hooks() {
  kvt::set_fullscreen = [](bool enable) { graphic::fullscreen = enable; };
  kvt::set_vsync = [](bool) {};
  kvt::set_double_buffering = [](bool enable) { graphic::double_buffering = enable; };
  kvt::set_resize_mode = [](Resize_mode mode) { graphic::resize_mode = mode; };
  kvt::set_mouse_cursor_mode = [](bool show) { graphic::show_mouse_cursor = show; };
  kvt::set_gamma = [](double gamma) { graphic::gamma = std::clamp(gamma, graphic::min_gamma, graphic::max_gamma); };
  kvt::load_palette = &select_palette_file;
  kvt::start_rebind = [](kvt::keycode key) {
    kvt::rebind_wait = true;
    kvt::rebind_key_id = key;
  };
  kvt::rebind_key = &bind_key;
  kvt::reset_keymapper = &reset_keys;
}

} // namespace

Headless_game::Headless_game(Str_view config, std::uint32_t seed) {
  write_text(m_install.path() + "build/configs/config.json", config);
  start(seed, &open_shipped_archive);
}

Headless_game::Headless_game(const std::function<void(const Str&)>& fill_install, std::uint32_t seed) {
  fill_install(m_install.path());
  start(seed, &init_archive);
}

// The order matters: the sound backend is chosen before the game can open a device, the settings
// are read before the canvas gets its size, the archive is open before the colour tables are
// loaded, and the hooks and keys are in place before `start_game`.
void Headless_game::start(std::uint32_t seed, void (*open_archive)()) {
  setenv("ALSOFT_DRIVERS", sound_drivers.c_str(), /*overwrite=*/1);
  set_rand_seed(seed);
  load_config();
  init_canvas(canvas_size_place());
  open_archive();
  load_color_tables();
  install_hooks();
  reset_keys();
  start_game();
  step();
}

// The game and its tasks stop while the hooks still work. The three hooks cleared here capture
// `this` and must not outlive it; the window hooks capture nothing and may stay.
Headless_game::~Headless_game() {
  stop_game();
  kvt::task_mgr.stop_all();
  kvt::key_states = {};
  kvt::soft_exit = kvt::make_screenshot = nullptr;
  kvt::get_time = nullptr;
  // The next game in this process makes its own, of its own size.
  graphic::canvas.reset();
}

void Headless_game::install_hooks() {
  kvt::soft_exit = [this] { m_running = false; };
  kvt::make_screenshot = [this] { ++m_screenshot_count; };
  kvt::get_time = [this] { return m_clock; };
  install_window_hooks();
}

void Headless_game::step(int count) {
  for (int i = 0; i < count && m_running; ++i) {
    // The clock moves first, so an update that asks for the time gets that of its own step.
    m_clock += kvt::target_update_time;
    run_keyed_step(&update_game);
  }
}

void Headless_game::run_for(Seconds time, int steps_per_frame) {
  // Rounded, since the quotient may fall just short of a whole number. With 240 steps a second,
  // 0.5 s makes 120 steps and, at 4 steps a frame, 30 drawings.
  const long steps = std::lround(time / kvt::target_update_time);
  for (long i = 1; i <= steps && m_running; ++i) {
    step();
    if (steps_per_frame > 0 && i % steps_per_frame == 0)
      draw();
  }
}

const Image& Headless_game::draw() {
  // Every frame comes just in time, so rendering never counts as lagging.
  kvt::real_dt = kvt::safe_dt = std::min(graphic::frame_time, 1.0 / graphic::monitor_rate);
  // Keeps only the fraction of the second: at 2.25 s the timer is 0.25.
  graphic::effect_timer = std::fmod(m_clock, 1.0);
  draw_game();
  ++graphic::frame_count;
  return *graphic::canvas;
}

void Headless_game::hold(kvt::keycode key) {
  kvt::report_key_change(key, kvt::Key_change::press);
}

void Headless_game::release(kvt::keycode key) {
  kvt::report_key_change(key, kvt::Key_change::release);
}

void Headless_game::press(kvt::keycode key, int times) {
  for (int i = 0; i < times; ++i) {
    hold(key);
    step();
    release(key);
    step();
  }
}

void Headless_game::type(std::u32string_view text) {
  kvt::type_text(text);
}

// No step runs in between, so the next step meets all of the input at once, in the order of the
// text. Characters without an entry in `taps` go in as typed text, one at a time, to keep their
// place among the taps.
void Headless_game::type_in_one_poll(std::u32string_view keys) {
  using enum kvt::keycode;
  static constexpr std::pair<char32_t, kvt::keycode> taps[]{
      {U'\b', text_delete}, {U'\n', enable}, {U'\x1b', escape}, {U'←', left}, {U'→', right}, {U'↑', up}, {U'↓', down},
  };
  for (const char32_t key : keys) {
    const auto tap = std::ranges::find(taps, key, &std::pair<char32_t, kvt::keycode>::first);
    if (tap == std::end(taps)) {
      type(std::u32string_view(&key, 1));
      continue;
    }
    hold(tap->second);
    release(tap->second);
  }
}

Str Headless_game::scene_name() const {
  const auto scene = kvt::scene_mgr.get_current();
  return scene ? scene->name() : Str{};
}
