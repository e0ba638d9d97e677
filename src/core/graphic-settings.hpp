#pragma once
// How the canvas is made and shown, and how much work drawing may spend.
// What the window must carry out is changed through its hook (core/hooks.hpp), which stores what it applied.

#include "util/types.hpp"

/// How the canvas is mapped into the window. The settings file may hold any other number.
enum class Resize_mode : int {
  one_to_one, ///< a whole-number scale by the window's height, centred
  x_only,     ///< fit to the window's width
  y_only,     ///< fit to the window's height
  full,       ///< stretched over the whole window
};

/// The blur behind menus.
enum class Blur_mode : int { automatic, low, high };

/// A costly effect that `automatic` cuts back while rendering lags.
enum class Effect_mode : int { automatic, off, on };

enum class Light_quality : int { disabled, low, medium, high };

namespace graphic {

inline constexpr const char* default_palette_file = "graphic/images/palettes/default.png";
inline constexpr double min_gamma = 0.025;
inline constexpr double max_gamma = 3;

inline int canvas_w = 512;
inline int canvas_h = 384;
inline bool fullscreen = false;
inline bool double_buffering = true; ///< not kept in the settings file
inline Resize_mode resize_mode = Resize_mode::one_to_one;
inline Resize_mode default_resize_mode = Resize_mode::one_to_one; ///< suits the monitor's shape
inline bool show_mouse_cursor = false;
inline bool start_focused = false; ///< the window opens focused and above the others
inline bool draw_border = true;
inline bool show_fps = false; ///< the performance overlay
inline double gamma = 1.0;
inline Str palette_file = default_palette_file;

inline Light_quality light_quality = Light_quality::medium;
inline Blur_mode blur_mode = Blur_mode::automatic;
inline Effect_mode heat_distort_mode = Effect_mode::automatic;
inline Effect_mode motion_blur_mode = Effect_mode::automatic;
inline real motion_blur_quality_mul = 1;         ///< pixels between the stamps of a trail
inline real max_motion_blur_quality_reduct = 16; ///< the least such distance while rendering lags
inline bool blink_particles = true;              ///< while rendering lags, draw each particle every second frame
inline bool enable_motion_interp = true;         ///< draw entities between their last two positions

} // namespace graphic

inline constexpr const char* default_test_image_path = "graphic/images/misc/test images/cube.png";

/// The picture on which the settings scenes show palettes and effects.
inline Str test_image_path = default_test_image_path;
