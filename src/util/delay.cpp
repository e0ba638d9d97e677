/*
 * Waits for a given time in six ways and picks the one that comes closest on this machine.
 * `calibrate_delay` times each entry of the `delays` table, passes the winner's name to
 * `set_timer`, and then stores the error left over as the correction. `set_timer` looks the name
 * up in the same table and puts the function and its name into the shared `kvt` variables.
 */
#include "util/delay.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <thread>

#include "util/log.hpp"
#include "util/math.hpp"

namespace {

using Clock = std::chrono::steady_clock;

struct Named_delay {
  Str_view name;
  Delay_fn function;
};

/// In the order in which equal errors are decided.
constexpr std::array<Named_delay, 6> delays{{
    {"std_delay", &std_delay},
    {"std_delay_nop", &std_delay_nop},
    {"std_sleep_until", &std_sleep_until},
    {"lin_usleep", &lin_usleep},
    {"lin_bussy_loop_70", &lin_bussy_loop_70},
    {"lin_bussy_loop_92", &lin_bussy_loop_92},
}};

Seconds since(Clock::time_point start) {
  return std::chrono::duration<Seconds>(Clock::now() - start).count();
}

// The clock starts before the sleep, so the loop spins only for what is left: 0.010 s with a share
// of 0.70 gives about 7 ms asleep and 3 ms spinning. If the sleep overruns, the first check ends
// the wait.
void sleep_then_spin(Seconds time, double sleeping_share) {
  const auto start = Clock::now();
  if (sleeping_share > 0)
    lin_usleep(time * sleeping_share);
  while (since(start) <= time) {
  }
}

// The runs are averaged before the sign is dropped, so short and long ones offset each other: five
// of 9 ms and five of 11 ms count as exact for a target of 10 ms.
Seconds mean_error(Delay_fn delay, Seconds target) {
  constexpr int runs = 10;
  Seconds total = 0;
  for (int run = 0; run < runs; ++run) {
    const auto start = Clock::now();
    delay(target);
    total += since(start);
  }
  return std::abs(total / runs - target);
}

} // namespace

void std_delay(Seconds time) {
  const auto start = Clock::now();
  while (since(start) <= time)
    std::this_thread::yield();
}

void std_delay_nop(Seconds time) {
  sleep_then_spin(time, 0);
}

void std_sleep_until(Seconds time) {
  std::this_thread::sleep_until(Clock::now() + std::chrono::duration<Seconds>(time));
}

void lin_usleep(Seconds time) {
  usleep(saturate_cast<useconds_t>(time * 1e6));
}

void lin_bussy_loop_70(Seconds time) {
  sleep_then_spin(time, 0.70);
}

void lin_bussy_loop_92(Seconds time) {
  sleep_then_spin(time, 0.92);
}

void set_timer(const Str& name) {
  const auto* delay = std::ranges::find(delays, name, &Named_delay::name);
  // Checked before either variable is written, so an unknown name leaves the current timer
  // selected.
  if (delay == delays.end())
    throw std::out_of_range("unknown delay timer: " + name);
  kvt::delay_fn = delay->function;
  kvt::delay_timer_name = name;
  log_info("selected delay timer: {}", name);
}

void calibrate_delay(Seconds target) {
  log_info("delay timer calibration...");
  log_debug("целевая задержка {} сек.", target);

  Str_view winner = delays.front().name;
  Seconds least_error = std::numeric_limits<Seconds>::infinity();
  for (const auto& delay : delays) {
    const Seconds error = mean_error(delay.function, target);
    log_debug("Неточность для таймера {} = {:.14f} сек.", delay.name, error);
    if (error < least_error) {
      least_error = error;
      winner = delay.name;
    }
  }

  set_timer(Str(winner));
  kvt::delay_correction = least_error;
  log_debug("коррекция таймера: {:.14f} сек.", least_error);
}
