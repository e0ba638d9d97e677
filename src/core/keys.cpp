/*
 * Turns key changes into states that hold for a whole update step. Reports set `pressed` and
 * `tapped`, the step reads them, and `end_key_step` then ages them.
 */
#include "core/keys.hpp"

#include <algorithm>
#include <utility>

void report_key(kvt::keycode key, bool down) {
  Key_state& state = key_state(key);
  // Worked out before `pressed` changes: down and up between two steps finds `was_pressed` still
  // false, so the tap stays pressed for one step.
  state.tapped = !down && is_just_pressed(key);
  state.pressed = down || state.tapped;
  if (!down)
    state.was_pressed = false;
}

bool is_any_key_down() {
  return std::ranges::any_of(kvt::key_states, &Key_state::pressed);
}

bool refresh_any_key_pressed() {
  kvt::any_key_pressed = is_any_key_down();
  return kvt::any_key_pressed;
}

void end_key_step() {
  refresh_any_key_pressed();
  for (auto& state : kvt::key_states) {
    state.was_pressed = state.pressed;
    if (std::exchange(state.tapped, false))
      state.pressed = false;
  }
}

void release_all_keys() {
  for (auto& state : kvt::key_states)
    state.pressed = false;
  kvt::any_key_pressed = false;
}

const Key_info* find_key_info(kvt::keycode key) {
  const auto info = std::ranges::find(kvt::keys_info, key, &Key_info::key);
  return info == kvt::keys_info.end() ? nullptr : &*info;
}
