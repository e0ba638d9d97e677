#pragma once
#include "host/glfw3/glfw-library.hpp"
#include "host/glfw3/key-mapper.hpp"
#include "host/main-loop.hpp"
#include "host/ogl3/host-ogl.hpp"
#include "util/scope-exit.hpp"

struct GLFWwindow;

/// Adds the window, the keyboard, the remaining hooks of core/hooks.hpp and the main loop.
class Host_glfw : public Host_ogl, private Loop_client {
public:
  /// Opens the window and shows the start-up picture. Throws `kvt::Error` when another host exists.
  Host_glfw(int argc, char** argv);

  void run() override;

  /// Null until the window has opened.
  Key_mapper* key_mapper() const { return m_key_mapper.get(); }

  /// The window has taken this size.
  void on_window_resized(Size size);

protected:
  Seconds get_time() const final;
  void _set_double_buffering(bool enable) final;
  void _set_mouse_cursor_mode(bool show) final;
  void _set_gamma(double gamma) final;

  /// Asks for a window of this size, unless it fills the screen, and fits the picture to the size that it has.
  void reshape(Size size) final;

private:
  Seconds now() const final { return get_time(); }
  bool is_running() const final { return m_running; }
  void poll_events() final;
  void step(Delta_time dt) final { update(dt); }
  void show_frame() final;

  void init_commands();
  /// Makes the window and all in it, in place of any earlier one.
  void init_window();
  void create_window();
  void show_splash();
  void _set_fullscreen(bool enable);
  void _pre_run();

  Scope_exit m_registration;
  std::optional<Glfw_library> m_glfw;
  Unique<Key_mapper> m_key_mapper;
  std::unique_ptr<GLFWwindow, void (*)(GLFWwindow*)> m_window;
};

namespace kvt {

/// The one host, for the window's callbacks.
inline constinit std::atomic<Host_glfw*> host = nullptr;

} // namespace kvt
