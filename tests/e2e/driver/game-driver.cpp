/*
 * Plays the real game in a child process: input goes out through xdotool, and what comes back is
 * read from its output file, its saved files and the pixels of the screen. The input methods stop
 * the process, send, resume it and then wait for frames, so a test step returns after the game has
 * reacted. A frame counts as shown when the mark in the screen's first pixel has been drawn over,
 * so the window has to cover that corner. Whatever sends, waits or quits uses the current process,
 * so `start` or `run_without_display` has to come first.
 */
#include "e2e/driver/game-driver.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstring>
#include <filesystem>

#include "e2e/driver/wait.hpp"
#include "util/error.hpp"
#include "util/file/file-io.hpp"

namespace fs = std::filesystem;

namespace {

/// The first may have been under way already. Before the second the game has polled its events and, at 60 FPS,
/// run several steps; the third also shows what a scene change brought.
constexpr int frames_to_react = 3;

constexpr Str_view base_config = R"({
  "first_start": false,
  "game": {"locale": "locales/EN.json"},
  "graphic": {"frame_skip": 0, "sync": {"target_fps": 60, "cpu_safe": true}}
})";

/// Reads a line "NAME=number" of xdotool's output.
int shell_value(const Str& lines, const Str& name) {
  // The newline ties the match to the start of a line, so a name is never found inside a longer
  // one, but neither is it found on the very first line. In "...\nWIDTH=1280\nHEIGHT=800" the rest
  // after "WIDTH" begins at 1280, and stoi stops at the line's end.
  const Str prefix = '\n' + name + '=';
  return std::stoi(lines.substr(lines.find(prefix) + prefix.size()));
}

} // namespace

Game_driver::Game_driver(Auto_repeat repeat) : m_repeat(repeat) {
  fs::create_directories(path("bin"));
  // The targets are absolute because a relative one would be resolved from the link's own folder.
  // A test that wants another archive has to remove the link first, or it would write through it
  // into the build folder.
  fs::create_symlink(fs::absolute(build_dir() + "bin/KVT.elf64"), path("bin/KVT.elf64"));
  fs::create_symlink(fs::absolute(build_dir() + "resources.zip"), path("resources.zip"));
  // Made from the folder itself and not by `path`, so this link lies beside build/ and not in it.
  fs::create_symlink(fs::absolute(source_dir() + "resources"), m_dir.path() + "resources");
}

Game_driver::~Game_driver() {
  // An exception on its way out is not yet a recorded failure, as GoogleTest notes it only after
  // the unwinding, so it is asked for separately.
  if (!testing::Test::HasFailure() && std::uncaught_exceptions() == 0)
    return;
  fmt::print("The game's output:\n{}\n", output());
  if (m_display)
    save_picture(m_display->grab(), build_dir() + "failed-screen.png");
}

// Made on first use, so a run without a display starts no server.
X_display& Game_driver::display() {
  if (!m_display) {
    m_display = std::make_unique<X_display>(m_repeat);
    // With no window manager, keys go to the window under the pointer.
    m_display->xdotool({"mousemove", "10", "10"});
  }
  return *m_display;
}

void Game_driver::configure(Str_view changes) {
  json settings = json::parse(base_config);
  // Objects merge member by member, while arrays and plain values are replaced and null removes a
  // member. With {"graphic": {"gamma": 1.5}} the target of 60 FPS stays. Each call begins from the
  // base again, not from the file.
  settings.merge_patch(json::parse(changes));
  write_text(path("configs/config.json"), settings.dump());
}

void Game_driver::launch(const Strs& args, const Str& display_variable) {
  Strs command{path("bin/KVT.elf64")};
  // The test's arguments go before the fixed ones. The seed test relies on this: its own -s has to
  // win over the "-s 1" that follows.
  command.insert(command.end(), args.begin(), args.end());
  command.insert(command.end(), {"-ox", "0", "-oy", "0", "-s", "1"});
  // Few threads, as tests run side by side. The OpenGL driver keeps memory to the end, which is no leak of ours.
  const Strs environment{display_variable,    "WAYLAND_DISPLAY",  "ALSOFT_DRIVERS=null",
                         "OMP_NUM_THREADS=2", "LP_NUM_THREADS=0", "LSAN_OPTIONS=detect_leaks=0"};
  // The assignment below would end the old game only after the new one had started, and both would
  // use the same files.
  m_game.reset();
  // The child empties the file too, but perhaps only after `wait_for_output` has looked and found
  // the text of the run before.
  write_text(path("output.txt"), "");
  m_game = std::make_unique<Process>(command, environment, path("output.txt"));
}

void Game_driver::start(const Strs& args) {
  launch(args, display().variable());
  wait_for_output("загрузка завершена");
  wait_for_frames(frames_to_react);
}

int Game_driver::run_without_display(const Strs& args) {
  // The bare name removes the variable, so the game cannot open a window on the desktop of whoever
  // runs the tests.
  launch(args, "DISPLAY");
  return wait_for_exit();
}

int Game_driver::wait_for_exit() {
  return m_game->wait();
}

int Game_driver::quit_from_main_menu() {
  press({"Up", "Return"});
  return wait_for_exit();
}

void Game_driver::send(const Strs& xdotool_args) {
  // xdotool has finished before the game resumes, so all its events are already queued. If it
  // throws, the game stays stopped, and ~Process can still end it.
  m_game->send_signal(SIGSTOP);
  display().xdotool(xdotool_args);
  m_game->send_signal(SIGCONT);
  wait_for_frames(frames_to_react);
}

void Game_driver::press(const Strs& keys) {
  for (const Str& key : keys) {
    // Checked before each key and not after the last, so the final key may end the game.
    kvt::require(m_game->is_running(), "the game ended before {} was pressed", key);
    send({"key", "--delay", "0", key});
  }
}

void Game_driver::resize_window(int width, int height) {
  send({"windowsize", window_id(), std::to_string(width), std::to_string(height)});
}

void Game_driver::wait_for_frames(int count) {
  for (int i = 0; i < count && m_game->is_running(); ++i) {
    display().set_mark();
    // A game that has ended never draws over the mark, so its end also finishes the wait.
    wait_until("a frame", [this] { return !display().has_mark() || !m_game->is_running(); });
  }
}

void Game_driver::wait_for_output(Str_view part) {
  wait_until(part, [&] {
    // Asked before the output is read. The other way round, a game that wrote the text and ended
    // between the two steps would count as having ended without it.
    const bool was_running = m_game->is_running();
    const bool found = output().find(part) != Str::npos;
    kvt::require(found || was_running, "the game ended without writing \"{}\"", part);
    return found;
  });
}

void Game_driver::wait_for_screen(Str_view what, const std::function<bool(const Picture&)>& matches) {
  wait_until(what, [&] {
    kvt::require(m_game->is_running(), "the game ended without showing {}", what);
    wait_for_frames(1);
    return matches(display().grab());
  });
}

Picture Game_driver::take_screenshot(const Str& key) {
  // With the old files gone, whatever turns up is the new screenshot. A half-written one does not
  // load, so the polling goes on until it is whole.
  fs::remove_all(path("screenshots"));
  press({key});
  std::optional<Picture> picture;
  wait_until("a screenshot", [&] {
    if (path_exists(path("screenshots")))
      for (const Str& file : list_files_recursive(path("screenshots")))
        picture = load_picture(file);
    return picture.has_value();
  });
  return picture.value_or(Picture{});
}

Str Game_driver::window_id() {
  // `display` put the pointer at (10, 10), so the window under it is the game's.
  return std::to_string(shell_value(display().xdotool({"getmouselocation", "--shell"}), "WINDOW"));
}

Recti Game_driver::window_rect() {
  const Str geometry = display().xdotool({"getwindowgeometry", "--shell", window_id()});
  return {shell_value(geometry, "X"), shell_value(geometry, "Y"), shell_value(geometry, "WIDTH"),
          shell_value(geometry, "HEIGHT")};
}

Picture Game_driver::window_picture() {
  const Recti rect = window_rect();
  // The grab begins at the screen's corner and ignores the window's position, so it fits only a
  // window placed there.
  return display().grab(rect.w, rect.h);
}

Str Game_driver::output() const {
  return path_exists(path("output.txt")) ? read_text(path("output.txt")) : Str{};
}

json Game_driver::config() const {
  return json::parse(read_text(path("configs/config.json")));
}

utf32 Game_driver::nickname() const {
  const Str bytes = read_text(path("configs/nickname.dat"));
  // The file is bare char32_t values without a length or terminator: 12 bytes give 3 characters,
  // and up to 3 spare bytes at the end are dropped.
  utf32 name(bytes.size() / sizeof(char32_t), U'\0');
  std::memcpy(name.data(), bytes.data(), name.size() * sizeof(char32_t));
  return name;
}

std::uint64_t Game_driver::resident_bytes() const {
  return m_game->resident_bytes();
}

void Game_driver::send_in_one_poll(const std::vector<Strs>& xdotool_commands, bool wait) {
  m_game->send_signal(SIGSTOP);
  for (const Strs& command : xdotool_commands)
    display().xdotool(command);
  m_game->send_signal(SIGCONT);
  if (wait)
    wait_for_frames(frames_to_react);
}
