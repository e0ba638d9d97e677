#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "util/types.hpp"

/// One event of a level. It is called in every tick while its turn lasts and returns true when it is over.
using Level_step = std::function<bool(Delta_time)>;
/// The events of a level, in the order in which they run.
using Level_script = std::deque<Level_step>;
using Step_end_callbacks = std::vector<std::function<void(Delta_time)>>;

/// Runs the first step; when it finishes, calls `on_step_end` and removes it.
/// The next step waits for the next call, so every step takes at least one tick.
void level_script_update(Level_script& script, Delta_time dt, const Step_end_callbacks& on_step_end = {});

/// A step that does one thing and is over.
Level_step instant_step(std::function<void()> action);
