#pragma once
#include <functional>

#include "support/paths.hpp"

/// A path that names no regular file, of one kind. A reader that waits on it for ever can be let go.
class Odd_file {
public:
  enum class Kind {
    fifo,     ///< with no writer, so that a plain opening waits for one
    folder,   ///< a plain opening succeeds, and then the reads fail
    null,     ///< /dev/null, a device that is always empty
    zero,     ///< /dev/zero, a device without end and without a line break
    terminal, ///< a pseudo-terminal nobody types into
  };
  static constexpr Kind kinds[] = {Kind::fifo, Kind::folder, Kind::null, Kind::zero, Kind::terminal};
  static Str name_of(Kind kind);

  explicit Odd_file(Kind kind);
  ~Odd_file();
  Odd_file(const Odd_file&) = delete;
  Odd_file& operator=(const Odd_file&) = delete;

  const Str& path() const { return m_path; }

  /// Runs `action` and tells whether it waited on the file. An action that is still running after half a minute,
  /// which no busy machine makes of one that does not wait, has waited: for as long as it goes on, the file is given a
  /// writer that leaves at once, or the terminal hangs up, so that the test fails instead of hanging.
  bool waited_on(const std::function<void()>& action);

private:
  void let_go();

  Kind m_kind;
  Temp_dir m_dir;
  Str m_path;
  int m_terminal = -1; ///< the controlling side of the pseudo-terminal
};
