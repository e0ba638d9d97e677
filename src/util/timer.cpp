/*
 * Counts the periods that a time step completes and carries the remainder over in `left`.
 */
#include "util/timer.hpp"

#include <cmath>

#include "util/math.hpp"

unsigned Timer::update(Delta_time dt) {
  if (period == 0 || std::isnan(period))
    return 1;

  left -= dt;
  unsigned count = 0;
  // With `left` 0.5, `period` 1 and a step of 2, it fires twice and leaves 0.5.
  while (left <= 0) {
    ++count;
    left += period;
    if (count >= max_count) {
      restart();
      return saturate_cast<unsigned>(max_count);
    }
  }
  return count;
}
