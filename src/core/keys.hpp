#pragma once
// The virtual keys. The host sets their states from the keyboard; nothing else knows of physical keys.

#include <array>

#include "util/types.hpp"

namespace kvt {

enum class keycode : int {
  none,
  up,
  down,
  left,
  right,
  focus,
  shoot,
  bomb,
  mode,
  escape,
  enable,
  spare,    ///< nothing reads it
  next_bgp, ///< the main menu's next pattern and logo
  debug,    ///< the debug scene's key
  console,
  text_delete,
  show_fps,
  fullscreen,
  screenshot,
};

inline constexpr std::size_t key_count = static_cast<std::size_t>(keycode::screenshot) + 1;

} // namespace kvt

struct Key_state {
  bool pressed = false;     ///< down, as the host last reported
  bool was_pressed = false; ///< down at the end of the previous update step, and not let go since
  bool tapped = false;      ///< let go before any step saw it down, so it stays down for the next one

  bool operator==(const Key_state&) const = default;
};

/// One binding of a virtual key to a physical one.
struct Key_info {
  kvt::keycode key{};
  utf32 name; ///< of the physical key
  int scancode = 0;

  bool operator==(const Key_info&) const = default;
};

using Keys_info = std::vector<Key_info>;

namespace kvt {

inline std::array<Key_state, key_count> key_states{};
inline bool any_key_pressed = false;

inline Keys_info keys_info;      ///< a copy of the host's bindings
inline bool rebind_wait = false; ///< the next physical key pressed is bound to `rebind_key_id`
inline keycode rebind_key_id = keycode::none;

} // namespace kvt

inline Key_state& key_state(kvt::keycode key) {
  return kvt::key_states.at(static_cast<std::size_t>(key));
}

/// The key is held.
inline bool is_pressed(kvt::keycode key) {
  return key_state(key).pressed;
}

/// The key went down in this update step.
inline bool is_just_pressed(kvt::keycode key) {
  return key_state(key).pressed && !key_state(key).was_pressed;
}

/// Takes a change of a key from the host. A tap that begins and ends between two steps lasts for one step, or a
/// player could not work the menus while frames are slow. A key let go and pressed again between two steps is
/// pressed anew in the next, even if no step saw it up.
void report_key(kvt::keycode key, bool down);

/// Some key is held.
bool is_any_key_down();

/// Sets `kvt::any_key_pressed` from the key states, and returns it.
bool refresh_any_key_pressed();

/// Ends an update step: what is pressed now becomes what was pressed, and taps are over.
void end_key_step();

/// Lets go of every key; the previous states stay.
void release_all_keys();

/// The binding in `kvt::keys_info`, or null.
const Key_info* find_key_info(kvt::keycode key);
