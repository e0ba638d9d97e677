#include "game/util/fast-forward.hpp"

#include <optional>

#include "core/graphic-settings.hpp"
#include "core/timing.hpp"

namespace {

constexpr int fast_forward_fps = 25;

/// The settings that fast forward overrides; a new record holds their present values.
struct Saved_settings {
  bool vsync = graphic::vsync;
  int target_fps = graphic::target_fps;
  bool disable_frame_limit = graphic::disable_frame_limit;
  Effect_mode motion_blur_mode = graphic::motion_blur_mode;
  Blur_mode blur_mode = graphic::blur_mode;
  Light_quality light_quality = graphic::light_quality;
  Effect_mode heat_distort_mode = graphic::heat_distort_mode;
};

std::optional<Saved_settings> g_saved;

void turn_down() {
  graphic::disable_frame_limit = false;
  graphic::set_target_fps(fast_forward_fps);
  graphic::render_lag = false;
  graphic::motion_blur_mode = Effect_mode::off;
  graphic::blur_mode = Blur_mode::low;
  graphic::light_quality = Light_quality::disabled;
  graphic::heat_distort_mode = Effect_mode::off;
}

void restore(const Saved_settings& saved) {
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
  if (on == kvt::fast_forward)
    return;
  kvt::fast_forward = on;
  if (on) {
    g_saved = Saved_settings{};
    turn_down();
  } else if (g_saved) {
    restore(*g_saved);
    g_saved.reset();
  }
}
