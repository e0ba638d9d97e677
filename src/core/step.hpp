#pragma once
// The parts of an update step that need neither a window nor the game.

#include <functional>

#include "util/types.hpp"

/// Runs `update` for one step and then moves the key states on.
/// In step-by-step mode `update` runs only while a key is held.
void run_keyed_step(const std::function<void(Delta_time)>& update);

/// Advances the tasks, counts the tick and serves the keys that work in every scene.
void update_tasks_and_hot_keys(Delta_time dt);
