#include "host/glfw3/host-glfw-callback.hpp"

#include <GLFW/glfw3.h>

#include <optional>

#include "core/keys.hpp"
#include "core/text-input.hpp"
#include "host/glfw3/host-glfw.hpp"
#include "host/lazy-press.hpp"
#include "util/error.hpp"
#include "util/log.hpp"
#include "util/unicode.hpp"

namespace {

/// The scan code of a key that has been held since before text entry began, like the one that opens the console.
/// Its repeats type nothing.
std::optional<int> g_muted_key;

/// The scan code of the Enter of an Alt+Enter, for as long as it is held. Its repeats confirm nothing either.
std::optional<int> g_spent_key;

void track_muted_key(int scancode, int action) {
  if (action == GLFW_PRESS)
    g_muted_key = kvt::text_input_mode ? std::nullopt : std::optional(scancode);
  else if (action == GLFW_RELEASE && g_muted_key == scancode)
    g_muted_key.reset();
}

/// Whatever the clipboard holds, the worst outcome is that nothing is pasted.
void paste(GLFWwindow* window) {
  const char* text = glfwGetClipboardString(window);
  if (take_glfw_error() || !text)
    return;
  try {
    kvt::type_text(utf8_to_32(text));
  } catch (const kvt::Error& error) {
    log_debug("nothing pasted: {}", error.what());
  }
}

void press_for_one_step(kvt::keycode key) {
  kvt::task_mgr.add(std::make_shared<Lazy_press>(key));
}

void handle_text_shortcut(GLFWwindow* window, int key) {
  if (key == GLFW_KEY_V)
    paste(window);
  else if (key == GLFW_KEY_C)
    kvt::clear_typed_text();
}

bool is_fullscreen_shortcut(int key, int action, int mods) {
  return action == GLFW_PRESS && key == GLFW_KEY_ENTER && mods == GLFW_MOD_ALT;
}

/// The keys that cannot be rebound.
void handle_shortcut(GLFWwindow* window, int key, int scancode, int action, int mods) {
  if (key == GLFW_KEY_PRINT_SCREEN) {
    press_for_one_step(kvt::keycode::screenshot);
  } else if (is_fullscreen_shortcut(key, action, mods)) {
    press_for_one_step(kvt::keycode::fullscreen);
    // This Enter must not confirm a menu item as well.
    key_state(kvt::keycode::enable).pressed = false;
    g_spent_key = scancode;
  } else if (mods == GLFW_MOD_CONTROL && kvt::text_input_mode) {
    handle_text_shortcut(window, key);
  }
}

kvt::Key_change key_change(int action) {
  switch (action) {
    case GLFW_PRESS: return kvt::Key_change::press;
    case GLFW_REPEAT: return kvt::Key_change::repeat;
    default: return kvt::Key_change::release;
  }
}

void glfw_key_callback(GLFWwindow* window, int key, int scancode, int action, int mods) {
  kvt::any_key_pressed = true;
  track_muted_key(scancode, action);
  Key_mapper* mapper = kvt::host.load()->key_mapper();
  if (!mapper)
    return;

  if (g_spent_key == scancode) {
    if (action == GLFW_REPEAT)
      return;
    g_spent_key.reset();
  }

  const bool down = action != GLFW_RELEASE;
  if (kvt::rebind_wait && down) {
    mapper->bind(kvt::rebind_key_id, scancode);
    kvt::rebind_wait = false;
    return;
  }
  const bool fullscreen_shortcut = is_fullscreen_shortcut(key, action, mods);
  for (const kvt::keycode id : mapper->keys_at(scancode))
    // The Enter of an Alt+Enter ends no line.
    if (!fullscreen_shortcut || id != kvt::keycode::enable)
      kvt::report_key_change(id, key_change(action));
  if (action == GLFW_PRESS)
    handle_shortcut(window, key, scancode, action, mods);
}

/// X can hand over key symbols beyond Unicode, and no text may hold a surrogate.
bool is_character(unsigned codepoint) {
  return codepoint <= 0x10FFFF && (codepoint < 0xD800 || codepoint > 0xDFFF);
}

void glfw_char_callback(GLFWwindow*, unsigned codepoint) {
  if (!g_muted_key && is_character(codepoint))
    kvt::type_text(utf32(1, codepoint));
}

void glfw_mouse_button_callback(GLFWwindow* window, int button, int action, int /*mods*/) {
  if (button == GLFW_MOUSE_BUTTON_RIGHT && action == GLFW_PRESS && kvt::text_input_mode)
    paste(window);
}

void glfw_window_size_callback(GLFWwindow*, int w, int h) {
  kvt::host.load()->on_window_resized({w, h});
}

/// Keeps a callback's exceptions out of GLFW's C frames.
template <auto callback, class... Args>
void guarded(Args... args) noexcept {
  try {
    callback(args...);
  } catch (...) {
    defer_current_exception();
  }
}

} // namespace

void install_window_callbacks(GLFWwindow* window) {
  glfwSetWindowSizeCallback(window, &guarded<glfw_window_size_callback>);
  glfwSetKeyCallback(window, &guarded<glfw_key_callback>);
  glfwSetCharCallback(window, &guarded<glfw_char_callback>);
  glfwSetMouseButtonCallback(window, &guarded<glfw_mouse_button_callback>);
}
