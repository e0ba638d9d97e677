/*
 * Forks a child, sends its output to a file, and keeps its exit status once it has been reaped.
 * Signals and waits go through `is_running`, which does the reaping.
 */
#include "e2e/driver/process.hpp"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "e2e/driver/wait.hpp"
#include "util/error.hpp"

namespace {

[[noreturn]] void become(Strs& command, Strs& environment, const Str& output_file) {
  constexpr int not_found = 127;
  // This setting outlives execvp, so the new program keeps it.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const int output = open(output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, S_IRUSR | S_IWUSR);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  // putenv stores the pointer and copies nothing, so the strings must live until execvp.
  for (Str& entry : environment)
    putenv(entry.data());

  std::vector<char*> argv;
  for (Str& word : command)
    argv.push_back(word.data());
  argv.push_back(nullptr);
  execvp(argv.front(), argv.data());
  std::perror(argv.front());
  // Unlike exit, this leaves alone the exit handlers and stream buffers copied from the test
  // program.
  _exit(not_found);
}

} // namespace

Process::Process(Strs command, Strs environment, const Str& output_file) : m_pid(fork()) {
  kvt::require(m_pid >= 0, "cannot start {}", command.front());
  if (m_pid == 0)
    become(command, environment, output_file);
}

Process::~Process() {
  if (!is_running())
    return;
  // Gently, so that an X server removes its socket.
  kill(m_pid, SIGTERM);
  // A stopped process acts on SIGTERM only once it continues; without this the wait below could
  // last forever.
  kill(m_pid, SIGCONT);
  waitpid(m_pid, nullptr, 0);
}

bool Process::is_running() {
  constexpr int signal_base = 128;
  // A child can be reaped only once, so the status is kept and waitpid is not asked again. An end
  // by SIGKILL, number 9, gives 137.
  if (int status = 0; !m_status && waitpid(m_pid, &status, WNOHANG) == m_pid)
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : signal_base + WTERMSIG(status);
  return !m_status;
}

int Process::wait() {
  wait_until("the end of a process", [this] { return !is_running(); });
  return m_status.value_or(-1);
}

void Process::send_signal(int number) {
  if (is_running())
    kill(m_pid, number);
}

std::uint64_t Process::resident_bytes() const {
  // Its size is 0 to a file system, so it is read as a stream.
  std::ifstream file(fmt::format("/proc/{}/status", m_pid));
  std::stringstream text;
  text << file.rdbuf();
  const Str status = text.str();
  const auto line = status.find("\nVmRSS:");
  kvt::require(line != Str::npos, "no resident size for process {}", m_pid);
  constexpr std::uint64_t kibibyte = 1024;
  // stoull skips the blanks and stops at the unit, kB: 2048 kB gives 2097152 bytes.
  return std::stoull(status.substr(line + 8)) * kibibyte;
}
