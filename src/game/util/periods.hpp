#pragma once
#include "util/timer.hpp"

/// Calls `action` for each period of `timer` that has elapsed.
/// The timer runs on by `dt` again after every call. All rates of fire and spawning are tuned to that.
template <class Action>
void for_each_period(Timer& timer, Delta_time dt, Action action) {
  for (unsigned done = 0; done < timer.update(dt); ++done)
    action();
}
