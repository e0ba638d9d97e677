#include "core/timing.hpp"

#include <algorithm>

#include "core/hooks.hpp"
#include "util/error.hpp"
#include "util/log.hpp"

namespace {

/// A frame lags when it falls to this share of the wanted rate.
constexpr double lagging_share = 0.9;
constexpr int lowest_paced_fps = 30;
constexpr int lowest_fallback_fps = 90;

/// The host may fail to change the swap interval, as a pending window-system error. The setting stays as asked,
/// so the player does not lose it to that error, and the pacing that depends on it is still brought up to date.
/// Only the host's own error is taken so: anything else is not about vsync, and goes on up.
void set_swap_interval(bool enable) {
  try {
    kvt::set_vsync(enable);
  } catch (const kvt::Error& error) {
    log_error("vsync не переключён: {}", error.message());
  }
}

} // namespace

void kvt::set_target_ups(int ups) {
  target_ups = ups;
  target_update_time = 1.0 / ups;
}

void graphic::set_vsync(bool enable) {
  vsync = enable;
  if (kvt::set_vsync)
    set_swap_interval(enable);
  else
    log_debug("graphic::set_vsync: был вызван без иниц-го kvt::set_vsync");

  if (enable) {
    disable_frame_limit = false;
    set_target_fps(monitor_rate);
  }
  lag_frame_time = 1.0 / lagging_share / monitor_rate;
}

void graphic::set_target_fps(int fps) {
  if (fps <= 0)
    fps = std::max(2 * reported_monitor_rate, lowest_fallback_fps);
  if (fps != monitor_rate)
    set_vsync(false);

  target_fps = fps;
  frame_time = 1.0 / fps;
  lag_frame_time = 1.0 / (lagging_share * (vsync ? monitor_rate : fps));
  if (fps < lowest_paced_fps)
    set_wait_frame(false);
}

void graphic::set_disable_frame_limit(bool disable) {
  disable_frame_limit = disable;
  if (disable)
    set_vsync(false);
}

void graphic::set_wait_frame(bool enable) {
  wait_frame = enable;
  wait_frame_bak = enable;
}
