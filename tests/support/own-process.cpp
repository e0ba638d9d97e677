/*
 * Runs the current test again in a new process of the same executable and turns its exit status
 * into an expectation of this one. An environment variable with the test's full name tells the two
 * apart: where it matches, the function returns false at once and the test body goes on. The child
 * writes into a temporary file, which is quoted if it fails.
 */
#include "support/own-process.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "support/paths.hpp"
#include "util/types.hpp"

extern char** environ;

namespace test {

namespace {

/// In a process started for one test, its name.
constexpr const char* own_process_variable = "KVT_TEST_IN_OWN_PROCESS";

} // namespace

bool ran_in_own_process() {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const Str name = Str(test.test_suite_name()) + '.' + test.name();
  if (const char* started_for = std::getenv(own_process_variable); started_for != nullptr && name == started_for)
    return false;

  const Temp_dir dir;
  const Str output_file = dir.path() + "output.txt";
  const Str filter = "--gtest_filter=" + name;
  const Str marker = Str(own_process_variable) + '=' + name;
  // Made before the fork, as a child of a program with threads may only call what is safe in a signal handler.
  std::vector<char*> environment;
  // An inherited marker is left out, as getenv would find it before the one added at the end.
  for (char** entry = environ; *entry != nullptr; ++entry)
    if (!Str_view(*entry).starts_with(Str(own_process_variable) + '='))
      environment.push_back(*entry);
  environment.push_back(const_cast<char*>(marker.c_str()));
  environment.push_back(nullptr);
  const char* const arguments[] = {"/proc/self/exe", filter.c_str(), nullptr};
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int output = open(output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execve(arguments[0], const_cast<char* const*>(arguments), environment.data());
    // Reached only when execve fails; _exit skips the exit handlers inherited from the parent.
    _exit(127);
  }
  // If fork fails, the -1 stays, which WIFEXITED does not take for a normal exit, so the test
  // fails.
  int status = -1;
  if (child > 0)
    waitpid(child, &status, 0);
  const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
  EXPECT_TRUE(passed) << name << " failed in a process of its own:\n" << read_text(output_file);
  return true;
}

} // namespace test
