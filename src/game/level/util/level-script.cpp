/*
 * Runs a level's steps one at a time from the front of a queue; a finished step stays there until
 * the end callbacks have run.
 */
#include "game/level/util/level-script.hpp"

void level_script_update(Level_script& script, Delta_time dt, const Step_end_callbacks& on_step_end) {
  if (script.empty() || !script.front()(dt))
    return;
  for (const auto& callback : on_step_end)
    callback(dt);
  script.pop_front();
}

Level_step instant_step(std::function<void()> action) {
  return [action = std::move(action)](Delta_time) {
    action();
    return true;
  };
}
