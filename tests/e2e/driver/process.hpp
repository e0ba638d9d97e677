#pragma once
#include <optional>

#include "util/types.hpp"

/// A child process. It ends with this object, or with the test program if that dies first.
class Process {
public:
  /// `environment` holds "NAME=value" to set, or a bare name to remove. Both output streams go to `output_file`.
  Process(Strs command, Strs environment, const Str& output_file);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool is_running();

  /// Waits for the end and gives the exit status, or 128 plus the number of the signal that ended it.
  int wait();

  void send_signal(int number);

  /// The bytes of memory that it holds now, as /proc tells.
  std::uint64_t resident_bytes() const;

private:
  int m_pid;
  std::optional<int> m_status;
};
