/*
 * Frames one update step: the keys are refreshed before it and aged after it, even when `update`
 * was skipped.
 */
#include "core/step.hpp"

#include "core/hooks.hpp"
#include "core/task.hpp"
#include "core/timing.hpp"

void run_keyed_step(const std::function<void(Delta_time)>& update) {
  // The refresh stands first, as `||` would otherwise skip it outside step-by-step mode.
  if (refresh_any_key_pressed() || !kvt::step_by_step)
    update(kvt::target_update_time);
  end_key_step();
}

void update_tasks_and_hot_keys(Delta_time dt) {
  kvt::task_mgr.update(dt);
  ++kvt::tick_count;

  if (is_just_pressed(kvt::keycode::show_fps))
    graphic::show_fps = !graphic::show_fps;
  if (is_just_pressed(kvt::keycode::fullscreen))
    kvt::set_fullscreen(!graphic::fullscreen);
  if (is_just_pressed(kvt::keycode::screenshot))
    kvt::make_screenshot();
}
