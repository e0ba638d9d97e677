#pragma once
#include <atomic>

#include "core/graphic-settings.hpp"
#include "host/launch-options.hpp"

/// The first link of the chain Host, Protownd, Host_ogl, Host_glfw, Game_app, each of which adds one concern.
/// This one reads the command line and the settings, seeds the generators, and saves the settings at the end.
class Host {
public:
  Host(int argc, char** argv);
  /// A failed save is reported through `process_error`.
  virtual ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  /// The main loop.
  virtual void run() = 0;

  /// Lets the loop finish its pass and end.
  void exit();

protected:
  /// One update step.
  virtual void update(Delta_time dt) = 0;
  /// One frame; the loop swaps the buffers afterwards.
  virtual void draw() = 0;
  virtual Seconds get_time() const = 0;

  virtual void _set_double_buffering(bool enable) = 0;
  virtual void _set_resize_mode(Resize_mode mode) = 0;
  virtual void _set_mouse_cursor_mode(bool show) = 0;
  virtual void _set_gamma(double gamma) = 0;

  const Launch_settings m_launch;
  std::atomic<bool> m_running = true;

private:
  void init_random() const;
  void callbacks_init();
};
