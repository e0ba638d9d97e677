#pragma once
#include "game/util/ranges.hpp"
#include "util/timer.hpp"

/// For enemies that appear together but should not act in step.
inline Timer timer_at_random_phase(Seconds period) {
  Timer timer(period);
  timer.left = rand_between(0, static_cast<real>(period));
  return timer;
}

/// Calls `action` for each period of `timer` that has elapsed.
/// The timer runs on by `dt` again after every call. All rates of fire and spawning are tuned to that.
template <class Action>
void for_each_period(Timer& timer, Delta_time dt, Action action) {
  for (unsigned done = 0; done < timer.update(dt); ++done)
    action();
}
