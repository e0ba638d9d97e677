#pragma once
// The log: `log_info("loaded {} files", count)` writes one whole line to the terminal and the log file.
// It works from any thread, from before `main` until after every other object has ended.

#include <atomic>
#include <utility>
#include <vector>

#include "util/source-place.hpp"
#include "util/types.hpp"

enum class Log_level { info, warning, debug, error };

/// Which lines are written. Atomic, as the sound thread logs while the settings are read.
struct Log_config {
  std::atomic<bool> stream_terminal = true; ///< lines go to the terminal as well as to the file
  std::atomic<bool> stream_info = true;
  std::atomic<bool> stream_warning = true;
  std::atomic<bool> stream_error = true;
  std::atomic<bool> stream_debug = false;
};

namespace kvt {

inline constinit Log_config log_config;

/// Closes the log file and goes on at the end of this one. Until the first call lines reach the terminal only.
/// False when the file did not open, and lines then reach the terminal only. The opening never waits: a FIFO that
/// nobody reads is such a file.
bool reopen_log_file(const Str& path);

/// Closes the log file, after which lines reach the terminal only, as before the first `reopen_log_file`.
void close_log_file();

/// The log file that lines go to, as `reopen_log_file` resolved it, or empty while they reach the terminal only.
Str log_file_path();

void write_log_line(Log_level level, Source_place place, fmt::string_view format, fmt::format_args args);

/// A whole line, its level prefix and place included, as `Log_hold` kept it back.
struct Held_log_line {
  Log_level level;
  Str text;
};

/// Keeps back the lines that this thread logs while it lives, so that they can be written later among the lines that
/// they belong with; those of other threads pass. A line is held only when its level is written at the time it is
/// logged. The lines that are not taken are written when the hold ends.
class Log_hold {
public:
  Log_hold();
  ~Log_hold();
  Log_hold(const Log_hold&) = delete;
  Log_hold& operator=(const Log_hold&) = delete;

  /// The lines kept back so far, in order, which the hold then no longer has.
  std::vector<Held_log_line> take() { return std::exchange(m_lines, {}); }

private:
  friend void write_log_line(Log_level, Source_place, fmt::string_view, fmt::format_args);
  friend void write_log_lines(const std::vector<Held_log_line>& lines);

  std::vector<Held_log_line> m_lines;
  Log_hold* m_outer;
};

/// Writes lines that a `Log_hold` kept back, as they were when logged.
void write_log_lines(const std::vector<Held_log_line>& lines);

} // namespace kvt

template <class... Args>
void log_info(Placed_format<Args...> format, const Args&... args) {
  if (kvt::log_config.stream_info)
    kvt::write_log_line(Log_level::info, format.place, format.text, fmt::make_format_args(args...));
}

template <class... Args>
void log_warning(Placed_format<Args...> format, const Args&... args) {
  if (kvt::log_config.stream_warning)
    kvt::write_log_line(Log_level::warning, format.place, format.text, fmt::make_format_args(args...));
}

/// Formats nothing while the debug stream is off.
template <class... Args>
void log_debug(Placed_format<Args...> format, const Args&... args) {
  if (kvt::log_config.stream_debug)
    kvt::write_log_line(Log_level::debug, format.place, format.text, fmt::make_format_args(args...));
}

/// Goes to the standard error stream.
template <class... Args>
void log_error(Placed_format<Args...> format, const Args&... args) {
  if (kvt::log_config.stream_error)
    kvt::write_log_line(Log_level::error, format.place, format.text, fmt::make_format_args(args...));
}
