#pragma once
// The log: `log_info("loaded {} files", count)` writes one whole line to the terminal and the log file.
// It works from any thread, from before `main` until after every other object has ended.

#include <atomic>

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
