/*
 * Turns the command line into settings and immediate effects. The parser walks its option table,
 * looks each option up among the arguments and runs the action of those it finds. An action fills
 * the returned settings, changes a global for the log or the title, queues a task for the first
 * update step, or ends the process.
 */
#include "host/launch-options.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/game-settings.hpp"
#include "core/hooks.hpp"
#include "core/task.hpp"
#include "core/version.hpp"
#include "util/log.hpp"
#include "util/str-util.hpp"

namespace {

/// Carries the wish for a window or full screen over to the first step, when the window exists.
class Task_fullscreen : public Task {
public:
  explicit Task_fullscreen(bool mode) : m_mode(mode) {}

  void update(Delta_time) override {
    kvt::set_fullscreen(m_mode);
    // Makes the task a one-off; otherwise it would force the mode again at each step.
    kill();
  }

private:
  bool m_mode;
};

[[noreturn]] void print_usage_and_exit(std::span<const Launch_option> table) {
  fmt::print("{}", usage_text(table));
  std::fflush(stdout);
  // Exits without unwinding the stack, so destructors of the callers' local objects do not run.
  std::exit(EXIT_SUCCESS);
}

[[noreturn]] void print_version_and_exit() {
  log_info("game version: {} ({} {})", kvt::version, kvt::build_date, kvt::build_time);
  std::exit(EXIT_SUCCESS);
}

// No value means that the option is absent, an empty text that its name came last. The next
// argument is taken as it is: in "-w -s 7", "-s" gets "7" and "-w" gets "-s", which its action
// ignores. Of a repeated name the first counts.
std::optional<Str> find_value(const Launch_option& option, const Strs& args) {
  for (const Str& name : option.names)
    if (auto found = std::ranges::find(args, name); found != args.end())
      return ++found == args.end() ? Str{} : *found;
  return {};
}

/// A minus wraps around, so a negative offset survives the way through this type.
std::uint32_t to_number(const Str& text) {
  // For "-3" this gives 4294967293, which the cast to int in the offset actions turns back into
  // -3.
  return s2n<std::uint32_t>(text);
}

void request_fullscreen(bool mode) {
  kvt::task_mgr.add(std::make_shared<Task_fullscreen>(mode));
}

} // namespace

Launch_settings parse_args(const Strs& args) {
  Launch_settings settings;
  // Declared before it is filled because the help action refers to the table that holds it. The
  // actions capture locals by reference, so they must not outlive this call.
  std::vector<Launch_option> table;
  table = {
      {{"-s", "--seed"}, "set random seed", [&](const Str& value) { settings.seed = to_number(value); }},
      {{"-ox", "--offset_x"},
       "set window startup offset by x",
       [&](const Str& value) { settings.window_x = static_cast<int>(to_number(value)); }},
      {{"-oy", "--offset_y"},
       "set window startup offset by y",
       [&](const Str& value) { settings.window_y = static_cast<int>(to_number(value)); }},
      {{"-w", "--windowed"}, "enable windowed mode", [](const Str&) { request_fullscreen(false); }},
      {{"-f", "--fullscreen"}, "enable fullscreen mode", [](const Str&) { request_fullscreen(true); }},
      {{"-dw", "--debug_warnings"}, "enable debug log stream", [](const Str&) { kvt::log_config.stream_debug = true; }},
      {{"-h", "--help", "--info"}, "print this help and exit", [&](const Str&) { print_usage_and_exit(table); }},
      {{"-t", "--title"},
       "set window title (if not defined, set KVT)",
       [](const Str& value) { kvt::window_title = value.empty() ? "KVT" : value; }},
      {{"-v", "--version"}, "print game version and exit", [](const Str&) { print_version_and_exit(); }},
  };
  // Options act in the order of the table, not of the command line: with both help and version
  // given, help is printed and the process ends there.
  for (const Launch_option& option : table)
    if (const auto value = find_value(option, args))
      option.action(*value);
  return settings;
}

Str usage_text(std::span<const Launch_option> table) {
  Str text = "Usage:\n";
  for (const Launch_option& option : table) {
    for (const Str& name : option.names)
      text += name + ' ';
    // The tab, colon and space count as three characters, so nine blanks come before them.
    text += fmt::format("{:>12}{}\n", "\t: ", option.description);
  }
  return text + '\n';
}

// "bin/kvt" gives "bin/", and a bare "kvt" gives "./".
Str launch_dir(Str_view program_path) {
  const std::size_t slash = program_path.rfind('/');
  if (slash == Str_view::npos || slash == 0)
    return "./";
  return Str(program_path.substr(0, slash + 1));
}
