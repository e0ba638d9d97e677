#include "game/util/fast-forward.hpp"

namespace {

constexpr int fast_forward_fps = 25;

void turn_down() {
  graphic::disable_frame_limit = false;
  graphic::set_target_fps(fast_forward_fps);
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
  if (on == kvt::fast_forward)
    return;
  kvt::fast_forward = on;
  if (on) {
    fast_forward_record = Fast_forward_record{};
    turn_down();
  } else if (fast_forward_record) {
    restore(*fast_forward_record);
    fast_forward_record.reset();
  }
}
