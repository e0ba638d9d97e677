/*
 * Overwrites the global graphics settings in bundles. Each preset runs the same three steps: it
 * makes sure of double buffering, picks a pacing, by vsync or by a clock, and then picks the
 * effects. Both pacings write the same switches, so a later preset replaces the waiting and
 * skipping rules of an earlier one.
 */
#include "settings/graphic-presets.hpp"

#include <algorithm>

#include "core/graphic-settings.hpp"
#include "core/hooks.hpp"
#include "core/timing.hpp"

namespace {

constexpr int stream_extra_fps = 15;
constexpr int low_pc_max_fps = 240;

/// Only the host can give a single-buffered window its second buffer, by making it anew.
void require_double_buffering() {
  // The hook is called only while the flag is off, so a preset does not make a double-buffered
  // window anew; without a hook just the flag changes.
  if (!graphic::double_buffering && kvt::set_double_buffering)
    kvt::set_double_buffering(true);
  graphic::double_buffering = true;
}

/// One game interval per frame, in step with the monitor.
void pace_by_vsync() {
  graphic::set_vsync(true);
  graphic::disable_frame_limit = false;
  graphic::set_wait_frame(true);
  graphic::cpu_safe = true;
  graphic::frame_skip = 0;
  graphic::auto_frame_skip = false;
}

/// The game follows the clock, and frames are dropped while drawing lags.
void pace_by_clock(int fps, unsigned frame_skip) {
  graphic::set_vsync(false);
  graphic::disable_frame_limit = false;
  graphic::set_target_fps(fps);
  graphic::set_wait_frame(false);
  graphic::cpu_safe = false;
  graphic::frame_skip = frame_skip;
  graphic::auto_frame_skip = true;
}

void use_best_effects() {
  graphic::blink_particles = false;
  graphic::motion_blur_quality_mul = 0.5;
  graphic::heat_distort_mode = Effect_mode::on;
  graphic::light_quality = Light_quality::high;
  graphic::enable_motion_interp = true;
  graphic::motion_blur_mode = Effect_mode::on;
  graphic::blur_mode = Blur_mode::high;
}

void use_cheapest_effects() {
  graphic::blink_particles = true;
  graphic::heat_distort_mode = Effect_mode::off;
  graphic::light_quality = Light_quality::low;
  graphic::enable_motion_interp = false;
  graphic::motion_blur_mode = Effect_mode::off;
  graphic::blur_mode = Blur_mode::low;
  graphic::autoopt_timeout_max = 15;
}

} // namespace

void set_default_graphic_preset() {
  require_double_buffering();
  pace_by_vsync();
  use_best_effects();
}

void set_low_pc_graphic_preset() {
  require_double_buffering();
  // A 60 Hz monitor gives 120, while 144 Hz would give 288 and is cut to 240.
  pace_by_clock(std::min(graphic::monitor_rate * 2, low_pc_max_fps), 3);
  use_cheapest_effects();
}

void set_high_quality_plus_stream_graphic_preset() {
  require_double_buffering();
  // A 60 Hz monitor gives 75.
  pace_by_clock(graphic::monitor_rate + stream_extra_fps, 1);
  use_best_effects();
}
