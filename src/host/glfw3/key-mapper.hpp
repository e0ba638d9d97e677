#pragma once
#include <map>

#include "core/keys.hpp"

/// Binds the virtual keys to scan codes, so that a binding follows the key's place and not the keyboard layout.
/// Every change is published in `kvt::keys_info`. GLFW must be running.
class Key_mapper {
public:
  /// Starts with the default bindings.
  Key_mapper();

  /// Several keys may share a scan code. One that GLFW does not know is named by its number; -1 means the default.
  void bind(kvt::keycode key, int scancode);

  /// Restores the default bindings.
  void reset();

  /// Sets the state of every virtual key that is bound to the scan code.
  void set_pressed(int scancode, bool pressed) const;

  Keys_info get_keys_info() const;

private:
  std::map<kvt::keycode, Key_info> m_bindings;
};
