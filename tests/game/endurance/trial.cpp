#include "trial.hpp"

#include <fcntl.h>
#include <omp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ostream>
#include <sstream>

#include "support/paths.hpp"
#include "util/error.hpp"

/// Each new game seeds itself from the calendar, so a run repeats only while that stands still.
/// In this program the function takes the place of the C library's.
extern "C" time_t time(time_t* result) noexcept {
  constexpr time_t noon = 946'728'000;
  return result ? *result = noon : noon;
}

/// With `handle_abort` a hang shows where it was.
extern "C" const char* __asan_default_options() {
  return "handle_abort=1:hard_rss_limit_mb=2500";
}

extern "C" const char* __ubsan_default_options() {
  return "print_stacktrace=1";
}

namespace {

constexpr Str_view remark_prefix = "Remark  | ";
constexpr int refused_status = 3; ///< not 1, which the sanitizers exit with

void set_limits(int cpu_seconds) {
  const rlimit cpu{static_cast<rlim_t>(cpu_seconds), RLIM_INFINITY};
  setrlimit(RLIMIT_CPU, &cpu);
  std::signal(SIGXCPU, [](int) { std::abort(); });
  // A deadlock takes no processor time.
  alarm(8 * cpu_seconds);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const rlimit no_core{};
  setrlimit(RLIMIT_CORE, &no_core);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  constexpr rlimit memory{rlim_t{2} << 30, RLIM_INFINITY};
  setrlimit(RLIMIT_DATA, &memory);
#endif
  // Threads would draw their random numbers in any order.
  omp_set_num_threads(1);
}

void move_into(const Str& folder, const Str& output_file) {
  const int output = open(output_file.c_str(), O_WRONLY | O_APPEND);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  setenv("TMPDIR", folder.c_str(), /*overwrite=*/1);
  kvt::require(chdir(folder.c_str()) == 0, "cannot enter {}", folder);
}

/// Leaves through `exit`, as the destructors of the program-wide objects and the leak check are on trial too.
[[noreturn]] void work_and_exit(const std::function<void()>& work) noexcept {
  int status = EXIT_SUCCESS;
  try {
    work();
  } catch (const std::bad_alloc&) {
    remark("out of memory");
    status = EXIT_FAILURE;
  } catch (const std::exception& error) {
    remark(fmt::format("error: {}", Str(error.what()).substr(0, 300)));
    status = refused_status;
  }
  std::exit(status);
}

Trial::End end_of(int status) {
  if (WIFSIGNALED(status))
    return WTERMSIG(status) == SIGKILL || WTERMSIG(status) == SIGXFSZ ? Trial::End::killed : Trial::End::broke;
  if (WEXITSTATUS(status) == refused_status)
    return Trial::End::refused;
  return WEXITSTATUS(status) == EXIT_SUCCESS ? Trial::End::finished : Trial::End::broke;
}

} // namespace

Str Trial::remarks() const {
  std::istringstream lines(output);
  Str found;
  for (Str line; std::getline(lines, line);)
    if (line.starts_with(remark_prefix))
      found += line.substr(remark_prefix.size()) + '\n';
  return found;
}

std::ostream& operator<<(std::ostream& out, const Trial& trial) {
  constexpr std::size_t shown = 6000;
  const std::size_t report = std::min(trial.output.find("runtime error: "), trial.output.find("ERROR: "));
  const std::size_t end = std::min(trial.output.size(), report == Str::npos ? report : report + shown - 500);
  const std::size_t start = end - std::min(end, shown);
  return out << trial.remarks() << "...\n" << trial.output.substr(start, end - start);
}

Trial run_trial(const std::function<void()>& work, int cpu_seconds) {
  const Temp_dir dir;
  const Str output_file = dir.path() + "output.txt";
  write_text(output_file, "");
  std::fflush(nullptr);
  const pid_t child = fork();
  kvt::require(child >= 0, "cannot fork");
  if (child == 0) {
    work_and_exit([&] {
      move_into(dir.path(), output_file);
      set_limits(cpu_seconds);
      work();
    });
  }
  int status = 0;
  waitpid(child, &status, 0);
  return {end_of(status), read_text(output_file)};
}

void remark(const Str& text) {
  std::fputs(fmt::format("{}{}\n", remark_prefix, text).c_str(), stdout);
  std::fflush(stdout);
}
