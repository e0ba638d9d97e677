#include "host/glfw3/host-glfw.hpp"

#include <GLFW/glfw3.h>

#include <algorithm>

#include "core/game-settings.hpp"
#include "core/hooks.hpp"
#include "core/timing.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "host/glfw3/host-glfw-callback.hpp"
#include "host/glfw3/window-icon.hpp"
#include "host/splash.hpp"
#include "host/window-titles.hpp"
#include "util/delay.hpp"
#include "util/error.hpp"
#include "util/log.hpp"
#include "util/random.hpp"

namespace {

const char* yes_no(bool value) {
  return value ? "YES" : "NO";
}

void register_host(Host_glfw* host) {
  Host_glfw* none = nullptr;
  kvt::require(kvt::host.compare_exchange_strong(none, host), "no use two GLFW hosts");
}

void set_window_hints() {
  // One flat picture needs nothing but a colour buffer.
  for (const int hint :
       {GLFW_DEPTH_BITS, GLFW_STENCIL_BITS, GLFW_ALPHA_BITS, GLFW_ACCUM_RED_BITS, GLFW_ACCUM_GREEN_BITS,
        GLFW_ACCUM_BLUE_BITS, GLFW_ACCUM_ALPHA_BITS, GLFW_AUX_BUFFERS, GLFW_STEREO, GLFW_SAMPLES, GLFW_SRGB_CAPABLE})
    glfwWindowHint(hint, 0);
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  if (graphic::start_focused)
    for (const int hint : {GLFW_VISIBLE, GLFW_FOCUSED, GLFW_FLOATING})
      glfwWindowHint(hint, GLFW_TRUE);
  // Full screen keeps the desktop's video mode, so it need not be minimised when it loses the focus; and where
  // the window manager cannot do that, the attempt is a GLFW error that would end the game.
  glfwWindowHint(GLFW_AUTO_ICONIFY, GLFW_FALSE);
  glfwWindowHint(GLFW_DOUBLEBUFFER, graphic::double_buffering);
}

Str choose_title() {
  if (!kvt::window_title.empty())
    return kvt::window_title;
  return Str(window_titles()[rand_fast(window_titles().size() - 1)]);
}

/// Nothing without a monitor. A copy, as GLFW rewrites its own whenever it is asked.
std::optional<GLFWvidmode> primary_video_mode() {
  GLFWmonitor* monitor = glfwGetPrimaryMonitor();
  const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
  return mode ? std::optional(*mode) : std::nullopt;
}

void measure_monitor(Size canvas) {
  const GLFWvidmode mode = primary_video_mode().value_or(GLFWvidmode{});
  graphic::reported_monitor_rate = std::max(mode.refreshRate, 0);
  if (mode.refreshRate > 0) {
    graphic::monitor_rate = mode.refreshRate;
    calibrate_delay(1.0 / mode.refreshRate);
  }
  // Also for a monitor that tells no rate: vsync then limits frames to the assumed one, and any other
  // period would change the game's speed.
  graphic::vsync_frame_time = 1.0 / graphic::monitor_rate;
  if (mode.width > 0 && mode.height > 0)
    graphic::default_resize_mode = resize_mode_for({mode.width, mode.height}, canvas);
}

} // namespace

Host_glfw::Host_glfw(int argc, char** argv)
    : Host_ogl(argc, argv), m_registration([this] { register_host(this); }, [] { kvt::host = nullptr; }),
      m_window(nullptr, &glfwDestroyWindow) {
  init_commands();
  m_glfw.emplace();
  init_window();
  show_splash();
  m_key_mapper = std::make_unique<Key_mapper>();
}

void Host_glfw::init_commands() {
  kvt::start_rebind = [](kvt::keycode key) {
    kvt::rebind_wait = true;
    kvt::rebind_key_id = key;
  };
  kvt::rebind_key = [this](kvt::keycode key, int scancode) {
    if (m_key_mapper)
      m_key_mapper->bind(key, scancode);
  };
  kvt::reset_keymapper = [this] {
    if (m_key_mapper)
      m_key_mapper->reset();
  };
  kvt::set_gamma = [this](double gamma) { _set_gamma(gamma); };
  kvt::get_time = [this] { return get_time(); };
  kvt::set_fullscreen = [this](bool enable) { _set_fullscreen(enable); };
  kvt::set_vsync = [](bool enable) {
    log_debug("vsync: {}", yes_no(enable));
    set_glfw_swap_interval(enable);
  };
  kvt::set_double_buffering = [this](bool enable) { _set_double_buffering(enable); };
  kvt::set_resize_mode = [this](Resize_mode mode) { _set_resize_mode(mode); };
  kvt::set_mouse_cursor_mode = [this](bool show) { _set_mouse_cursor_mode(show); };
}

void Host_glfw::init_window() {
  create_window();
  init_context();
  install_window_callbacks(m_window.get());
  // The old window can no longer report that its keys went up.
  release_all_keys();

  _set_resize_mode(graphic::resize_mode);
  _set_fullscreen(graphic::fullscreen);
  measure_monitor(m_canvas_size);
  _set_mouse_cursor_mode(graphic::show_mouse_cursor);
  init_icon(m_window.get());
}

void Host_glfw::create_window() {
  log_info("создание окна игры...");
  m_window.reset();
  set_window_hints();
  m_window.reset(glfwCreateWindow(m_canvas_size.w, m_canvas_size.h, choose_title().c_str(), nullptr, nullptr));
  require_glfw(m_window != nullptr, "bad init GLFW m_window");

  glfwSetWindowPos(m_window.get(), m_launch.window_x, m_launch.window_y);
  glfwMakeContextCurrent(m_window.get());
  check_glfw();

  // Black at once, rather than whatever lay there.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glFinish();
  glfwSwapBuffers(m_window.get());
}

void Host_glfw::show_splash() {
  // Enough to fill every buffer of the swap chain.
  constexpr int showings = 3;
  draw_splash(*graphic::canvas);
  for (int i = 0; i < showings; ++i) {
    Host_ogl::draw();
    glfwSwapBuffers(m_window.get());
  }
  check_glfw();
}

void Host_glfw::reshape(Size size) {
  if (!graphic::fullscreen)
    glfwSetWindowSize(m_window.get(), size.w, size.h);
  // A window manager may refuse, and then sends no news; if it only acts late, the size callback follows.
  glfwGetWindowSize(m_window.get(), &size.w, &size.h);
  check_glfw();
  Protownd::reshape(size);
}

void Host_glfw::on_window_resized(Size size) {
  if (size.w < 0 || size.h < 0)
    log_error("Warning: при растягивании окна были неверно заданы параметры: w = {}, h = {}", size.w, size.h);
  // Asking for the size again would make two changes in a row chase each other for ever.
  Protownd::reshape(size);
}

void Host_glfw::_set_fullscreen(bool enable) {
  log_debug("fullscreen mode: {}", yes_no(enable));
  const auto mode = enable ? primary_video_mode() : std::nullopt;
  graphic::fullscreen = mode.has_value();
  if (mode)
    glfwSetWindowMonitor(m_window.get(), glfwGetPrimaryMonitor(), 0, 0, mode->width, mode->height, mode->refreshRate);
  else
    glfwSetWindowMonitor(m_window.get(), nullptr, m_launch.window_x, m_launch.window_y, m_canvas_size.w,
                         m_canvas_size.h, GLFW_DONT_CARE);
  reshape(m_canvas_size);

  // A change of monitor forgets both.
  graphic::set_vsync(graphic::vsync);
  if (mode)
    _set_gamma(graphic::gamma);
}

void Host_glfw::_set_double_buffering(bool enable) {
  log_debug("Host_glfw._set_double_buffering: {}", yes_no(enable));
  graphic::double_buffering = enable;
  init_window();
}

void Host_glfw::_set_mouse_cursor_mode(bool show) {
  graphic::show_mouse_cursor = show;
  glfwSetInputMode(m_window.get(), GLFW_CURSOR, show ? GLFW_CURSOR_NORMAL : GLFW_CURSOR_HIDDEN);
  check_glfw();
}

void Host_glfw::_set_gamma(double gamma) {
  graphic::gamma = std::clamp(gamma, graphic::min_gamma, graphic::max_gamma);
  set_monitor_gamma(graphic::gamma);
}

Seconds Host_glfw::get_time() const {
  return glfwGetTime();
}

void Host_glfw::_pre_run() {
  kvt::set_target_ups(kvt::target_ups);
  graphic::set_target_fps(graphic::target_fps);
  kvt::safe_dt = graphic::frame_time;
  kvt::keys_info = m_key_mapper->get_keys_info();
}

void Host_glfw::run() {
  _pre_run();
  Main_loop loop(*this);
  while (m_running && !glfwWindowShouldClose(m_window.get()))
    loop.run_pass();
  m_running = false;
}

void Host_glfw::poll_events() {
  glfwPollEvents();
  check_glfw();
}

void Host_glfw::show_frame() {
  draw();
  glfwSwapBuffers(m_window.get());
  check_glfw();
}
