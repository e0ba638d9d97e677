#pragma once
#include <functional>
#include <iosfwd>

#include "util/types.hpp"

/// One run of the game in a process of its own, where it may crash or hang without taking the test along.
/// The test's process never starts a game itself: threads do not survive a fork.
struct Trial {
  enum class End {
    finished, ///< the work returned, and nothing had leaked
    refused,  ///< it threw an error with a text, which the real program reports before it exits with status 1
    killed,   ///< by SIGKILL, or by SIGXFSZ at a limit on the size of files
    broke,    ///< any other signal, a sanitizer's report, an exhausted memory or a hang
  };

  End end = End::broke;
  Str output; ///< all that the process wrote

  /// The lines that the work has passed to `remark`.
  Str remarks() const;
};

/// The remarks and the last of the output.
std::ostream& operator<<(std::ostream& out, const Trial& trial);

/// Runs `work` in a child process, in a working and temporary folder that is removed afterwards.
/// A hang is told by the processor time, which a busy machine does not stretch.
Trial run_trial(const std::function<void()>& work, int cpu_seconds = 90);

/// For the work of a trial: says what it is about to do, or has found.
void remark(const Str& text);
