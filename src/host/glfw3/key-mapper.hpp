#pragma once
#include <map>
#include <vector>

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

  /// The virtual keys that are bound to the scan code, in the order of `get_keys_info`.
  std::vector<kvt::keycode> keys_at(int scancode) const;

  Keys_info get_keys_info() const;

private:
  std::map<kvt::keycode, Key_info> m_bindings;
};
