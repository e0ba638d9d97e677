/*
 * Tries a condition about every millisecond, and throws if it still fails after 90 seconds on a
 * steady clock.
 */
#include "e2e/driver/wait.hpp"

#include <chrono>
#include <thread>

#include "util/error.hpp"

void wait_until(Str_view what, const std::function<bool()>& done) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 90s;
  while (!done()) {
    kvt::require(std::chrono::steady_clock::now() < deadline, "gave up waiting for {}", what);
    std::this_thread::sleep_for(1ms);
  }
}
