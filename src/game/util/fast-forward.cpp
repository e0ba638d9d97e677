/*
 * Swaps a set of global graphic settings for cheap ones and back. The present values are copied
 * into a record before they are turned down, and that record is what switching off restores.
 */
#include "game/util/fast-forward.hpp"

#include <optional>

#include "core/graphic-settings.hpp"
#include "core/timing.hpp"

namespace {

constexpr int fast_forward_fps = 25;

/// The settings that fast forward overrides; a new record holds their present values.
struct Fast_forward_record {
  // The initialisers read the globals when a record is built, so the moment of building decides
  // what is saved.
  bool vsync = graphic::vsync;
  int target_fps = graphic::target_fps;
  bool disable_frame_limit = graphic::disable_frame_limit;
  Effect_mode motion_blur_mode = graphic::motion_blur_mode;
  Blur_mode blur_mode = graphic::blur_mode;
  Light_quality light_quality = graphic::light_quality;
  Effect_mode heat_distort_mode = graphic::heat_distort_mode;

  bool operator==(const Fast_forward_record&) const = default;
};

/// While fast forward is on, the settings that its end puts back.
std::optional<Fast_forward_record> fast_forward_record;

void turn_down() {
  graphic::disable_frame_limit = false;
  graphic::set_target_fps(fast_forward_fps);
  // Not part of the record, so `restore` leaves it alone.
  graphic::render_lag = false;
  graphic::motion_blur_mode = Effect_mode::off;
  graphic::blur_mode = Blur_mode::low;
  graphic::light_quality = Light_quality::disabled;
  graphic::heat_distort_mode = Effect_mode::off;
}

void restore(const Fast_forward_record& saved) {
  graphic::set_vsync(saved.vsync);
  graphic::set_target_fps(saved.target_fps);
  graphic::set_disable_frame_limit(saved.disable_frame_limit);
  graphic::motion_blur_mode = saved.motion_blur_mode;
  graphic::blur_mode = saved.blur_mode;
  graphic::light_quality = saved.light_quality;
  graphic::heat_distort_mode = saved.heat_distort_mode;
}

} // namespace

void set_fast_forward(bool on) {
  // Without this, a second switch-on would save the turned-down values over the player's own.
  if (on == kvt::fast_forward)
    return;
  kvt::fast_forward = on;
  if (on) {
    // Must come before `turn_down`, which overwrites the values read here.
    fast_forward_record = Fast_forward_record{};
    turn_down();
  } else if (fast_forward_record) {
    restore(*fast_forward_record);
    fast_forward_record.reset();
  }
}

Snapshot save_fast_forward_record() {
  // Copies the optional itself, so an empty record is saved and put back as empty. The settings
  // and `kvt::fast_forward` are not touched.
  return Snapshot(fast_forward_record);
}

void restore_fast_forward_record(const Snapshot& saved) {
  fast_forward_record = saved.get<std::optional<Fast_forward_record>>();
}
