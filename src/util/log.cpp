/*
 * Formats each line once, then hands it to the innermost hold of the calling thread or, without
 * one, to the shared `logger`, which writes it to the terminal and the file. Holds nest as a
 * thread-local stack and need no lock, while one mutex guards the file and its path. Reopening
 * closes the old file before it resolves and opens the new path, so a path that fails leaves no
 * file open.
 */
#include "util/log.hpp"

#include <fmt/chrono.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "util/error.hpp"
#include "util/file/file-io.hpp"
#include "util/str-util.hpp"

namespace {

// Indexed by `Log_level`, so the order must stay that of the enum.
constexpr std::array level_prefixes{"Info    | ", "Warning | ", "Debug   | ", "Error   | "};

std::tm utc_now() {
  return fmt::gmtime(std::time(nullptr));
}

/// The two places that lines go to, behind one lock.
class Log {
public:
  ~Log() { write_to_file(fmt::format("stop logging at {0:%H:%M %d.%m.%Y}\n", utc_now())); }

  void close() {
    const std::scoped_lock lock(m_mutex);
    m_file.reset();
    m_path.clear();
  }

  Str path() {
    const std::scoped_lock lock(m_mutex);
    return m_path;
  }

  bool open(const std::filesystem::path& path) {
    const std::scoped_lock lock(m_mutex);
    m_file = open_for_writing(path.string(), Old_bytes::kept);
    m_path = m_file ? path.string() : Str();
    // Not `write`, which would lock the mutex a second time. The banner thus reaches the file
    // only, and nothing at all when the opening failed.
    write_to_file(fmt::format("\n::::::::: start logging at {0:%H:%M %d.%m.%Y} :::::::::\n", utc_now()));
    return m_file != nullptr;
  }

  void write(Log_level level, const Str& line) {
    const std::scoped_lock lock(m_mutex);
    if (kvt::log_config.stream_terminal) {
      std::FILE* terminal = level == Log_level::error ? stderr : stdout;
      std::fwrite(line.data(), 1, line.size(), terminal);
      std::fflush(terminal);
    }
    write_to_file(line);
  }

private:
  void write_to_file(const Str& text) {
    // The error mark of a stream stays set, so after one failed write the file gets no more lines
    // until it is reopened.
    if (m_file && !std::ferror(m_file.get())) {
      std::fwrite(text.data(), 1, text.size(), m_file.get());
      std::fflush(m_file.get());
    }
  }

  std::mutex m_mutex;
  File_handle m_file;
  Str m_path; ///< of `m_file`
};

// First in and last out, so that the constructors and destructors of all other objects may log.
[[gnu::init_priority(101)]] Log logger;

/// The innermost hold of this thread, if any.
thread_local kvt::Log_hold* current_hold = nullptr;

} // namespace

void kvt::write_log_line(Log_level level, Source_place place, fmt::string_view format, fmt::format_args args) {
  Str line = fmt::format("{}{}:{}: {}\n", level_prefixes[static_cast<std::size_t>(level)], place.file, place.line,
                         fmt::vformat(format, args));
  if (current_hold)
    current_hold->m_lines.push_back({level, std::move(line)});
  else
    logger.write(level, line);
}

kvt::Log_hold::Log_hold() : m_outer(std::exchange(current_hold, this)) {}

kvt::Log_hold::~Log_hold() {
  // Must come before the writing: otherwise `write_log_lines` would append to the very vector it
  // walks through. The remaining lines now go to the outer hold, if there is one.
  current_hold = m_outer;
  write_log_lines(m_lines);
}

void kvt::write_log_lines(const std::vector<Held_log_line>& lines) {
  for (const Held_log_line& line : lines)
    if (current_hold)
      current_hold->m_lines.push_back(line);
    else
      logger.write(line.level, line.text);
}

void kvt::close_log_file() {
  logger.close();
}

Str kvt::log_file_path() {
  return logger.path();
}

bool kvt::reopen_log_file(const Str& path) {
  require(!path.empty(), "log file name is empty");
  logger.close();

  std::filesystem::path resolved;
  try {
    // `weakly_canonical` accepts a path whose last parts do not exist yet, as with a new log file.
    resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(with_forward_slashes(path)));
  } catch (const std::filesystem::filesystem_error&) {
    std::fprintf(stderr, "[Error] log file not created at \"%s\"\n", path.c_str());
    return false;
  }
  if (!logger.open(resolved))
    return false;
  log_info("log file opened at \"{}\"", resolved.string());
  return true;
}
