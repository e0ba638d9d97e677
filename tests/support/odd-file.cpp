/*
 * Gives a test a path to something other than a regular file and finds out whether an action
 * blocks on it. The constructor makes a FIFO or a folder in the temporary folder, names a device,
 * or opens a pseudo-terminal whose controlling side stays open in m_terminal. waited_on runs the
 * action on a second thread and calls let_go after each timeout until the action ends.
 */
#include "support/odd-file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>

#include "util/error.hpp"

Str Odd_file::name_of(Kind kind) {
  switch (kind) {
    case Kind::fifo: return "a FIFO";
    case Kind::folder: return "a folder";
    case Kind::null: return "/dev/null";
    case Kind::zero: return "/dev/zero";
    case Kind::terminal: return "a terminal";
  }
  return {};
}

Odd_file::Odd_file(Kind kind) : m_kind(kind) {
  switch (kind) {
    case Kind::fifo:
      m_path = m_dir.path() + "fifo";
      kvt::require(mkfifo(m_path.c_str(), 0600) == 0, "no FIFO");
      break;
    case Kind::folder:
      m_path = m_dir.path() + "folder";
      std::filesystem::create_directory(m_path);
      break;
    case Kind::null: m_path = "/dev/null"; break;
    case Kind::zero: m_path = "/dev/zero"; break;
    case Kind::terminal:
      m_terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
      // grantpt and unlockpt have to succeed before the path from ptsname can be opened.
      kvt::require(m_terminal >= 0 && grantpt(m_terminal) == 0 && unlockpt(m_terminal) == 0, "no terminal");
      m_path = ptsname(m_terminal);
      break;
  }
}

Odd_file::~Odd_file() {
  if (m_terminal >= 0)
    close(m_terminal);
}

bool Odd_file::waited_on(const std::function<void()>& action) {
  constexpr auto patience = std::chrono::seconds(30);
  auto done = std::async(std::launch::async, action);
  bool waited = false;
  // The action may open the file once more after each release.
  for (auto wait = patience; done.wait_for(wait) == std::future_status::timeout; wait = std::chrono::seconds(1)) {
    waited = true;
    let_go();
  }
  // Passes an exception of the action on to the caller.
  done.get();
  return waited;
}

void Odd_file::let_go() {
  if (m_kind == Kind::fifo) {
    // Opening both ends never waits; it ends the wait of a reader, which then finds the file at its end.
    const int writer = ::open(m_path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0)
      close(writer);
  } else if (m_kind == Kind::terminal && m_terminal >= 0) {
    close(m_terminal);
    // Keeps the destructor and a later let_go from closing the same number again, when it may
    // already belong to another file.
    m_terminal = -1;
  }
}
