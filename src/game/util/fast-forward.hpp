#pragma once
#include <optional>

#include "core/graphic-settings.hpp"
#include "core/timing.hpp"

/// Switches `kvt::fast_forward`, which trades picture quality for update steps: on saves the frame and effect settings
/// and turns them down, off puts the saved ones back. Asking for the present state does nothing.
void set_fast_forward(bool on);

/// The settings that fast forward overrides; a new record holds their present values.
struct Fast_forward_record {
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
inline std::optional<Fast_forward_record> fast_forward_record;
