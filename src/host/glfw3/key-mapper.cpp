/*
 * Keeps the table of virtual keys and scan codes, and rebuilds the shared list of it after each
 * binding. Construction runs the reset, the reset binds each row of the default table, and a
 * binding looks up the default where asked, names the key, stores the row and publishes the list.
 * Scan codes and names both come from GLFW at that moment.
 */
#include "host/glfw3/key-mapper.hpp"

#include <GLFW/glfw3.h>

#include "host/glfw3/glfw-library.hpp"
#include "util/log.hpp"
#include "util/str-util.hpp"
#include "util/unicode.hpp"

namespace {

using kvt::keycode;

// GLFW also answers -1 for a key that has no scan code, so both cases share this value.
constexpr int no_scancode = -1;

struct Default_binding {
  keycode key;
  int glfw_key;
};

constexpr auto default_bindings = std::to_array<Default_binding>({
    {keycode::up, GLFW_KEY_UP},
    {keycode::down, GLFW_KEY_DOWN},
    {keycode::left, GLFW_KEY_LEFT},
    {keycode::right, GLFW_KEY_RIGHT},
    {keycode::focus, GLFW_KEY_LEFT_ALT},
    {keycode::shoot, GLFW_KEY_S},
    {keycode::bomb, GLFW_KEY_X},
    {keycode::mode, GLFW_KEY_A},
    {keycode::enable, GLFW_KEY_ENTER},
    {keycode::escape, GLFW_KEY_ESCAPE},
    {keycode::spare, GLFW_KEY_F5},
    {keycode::next_bgp, GLFW_KEY_F4},
    {keycode::debug, GLFW_KEY_F3},
    {keycode::console, GLFW_KEY_GRAVE_ACCENT},
    {keycode::text_delete, GLFW_KEY_BACKSPACE},
    {keycode::show_fps, GLFW_KEY_F1},
    {keycode::fullscreen, GLFW_KEY_F11},
    {keycode::screenshot, GLFW_KEY_F2},
});

int default_scancode(keycode key) {
  for (const Default_binding& binding : default_bindings)
    if (binding.key == key)
      return glfwGetKeyScancode(binding.glfw_key);
  return no_scancode;
}

// The unknown key makes GLFW go by the scan code. A printable key 39 may give "s (39)", a key
// without a printable name just its number.
utf32 key_name(int scancode) {
  const char* name = glfwGetKeyName(GLFW_KEY_UNKNOWN, scancode);
  // An unknown scan code is an error to GLFW, but only a key without a name to the game.
  if (take_glfw_error() || !name)
    return n2u32(scancode);
  return utf8_to_32(fmt::format("{} ({})", name, scancode));
}

} // namespace

Key_mapper::Key_mapper() {
  log_info("инициализация кей-маппера...");
  reset();
}

void Key_mapper::bind(keycode key, int scancode) {
  if (scancode == no_scancode)
    scancode = default_scancode(key);
  // Replaces the key's earlier row. The name follows the keyboard layout of this moment and is not
  // refreshed until the next binding.
  m_bindings[key] = {key, key_name(scancode), scancode};
  kvt::keys_info = get_keys_info();
}

void Key_mapper::reset() {
  for (const Default_binding& binding : default_bindings)
    bind(binding.key, no_scancode);
}

// Searches by value, since the map is ordered by virtual key; an unbound scan code gives an empty
// list.
std::vector<keycode> Key_mapper::keys_at(int scancode) const {
  std::vector<keycode> keys;
  for (const auto& [key, binding] : m_bindings)
    if (binding.scancode == scancode)
      keys.push_back(key);
  return keys;
}

Keys_info Key_mapper::get_keys_info() const {
  Keys_info list;
  for (const auto& [key, binding] : m_bindings)
    list.push_back(binding);
  return list;
}
