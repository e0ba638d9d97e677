/*
 * Computes where the canvas lies in a window for each resize mode, and picks a mode for a monitor.
 * Sizes are scaled in whole numbers and then centred.
 */
#include "host/ogl3/viewport.hpp"

#include <algorithm>

namespace {

/// `length` * `numerator` / `denominator`. Whole numbers, since a float ratio can fall a pixel short even at 1:1.
int scale(int length, int numerator, int denominator) {
  // The product is taken in 64 bits to avoid overflow: 1080 * 640 / 480 = 1440.
  return static_cast<int>(std::int64_t{length} * numerator / denominator);
}

// A picture of 1440 by 1080 in 1920 by 1080 gets left 240 and right 1680. One larger than the area
// starts at 0.
Viewport centred(Size picture, Size area) {
  return {.w = picture.w,
          .h = picture.h,
          .left = std::max(0, area.w / 2 - picture.w / 2),
          .bottom = std::max(0, area.h / 2 - picture.h / 2),
          .right = area.w / 2 + picture.w / 2,
          .top = area.h / 2 + picture.h / 2};
}

Viewport fit_whole_multiple(Size canvas, Size window) {
  if (canvas.w > window.w || canvas.h > window.h)
    return centred(canvas, canvas);
  // Division drops the remainder: 1080 / 480 gives 2, so 640 by 480 becomes 1280 by 960.
  const int factor = window.h / canvas.h;
  return centred({canvas.w * factor, canvas.h * factor}, window);
}

} // namespace

Viewport fit_viewport(Resize_mode mode, Size canvas, Size window) {
  switch (mode) {
    case Resize_mode::x_only: return centred({window.w, scale(window.w, canvas.h, canvas.w)}, window);
    case Resize_mode::y_only: return centred({scale(window.h, canvas.w, canvas.h), window.h}, window);
    case Resize_mode::full: return {.w = window.w, .h = window.h, .right = window.w, .top = window.h};
    default: return fit_whole_multiple(canvas, window);
  }
}

Resize_mode resize_mode_for(Size monitor, Size canvas) {
  const auto shows_all = [&](Resize_mode mode) {
    const Viewport viewport = fit_viewport(mode, canvas, monitor);
    return viewport.left + viewport.w <= monitor.w && viewport.bottom + viewport.h <= monitor.h;
  };
  if (monitor.w == monitor.h && shows_all(Resize_mode::one_to_one))
    return Resize_mode::one_to_one;
  // Compares the aspect ratios without dividing: 1920 * 480 exceeds 640 * 1080, so the height is
  // filled. Equal ratios do the same.
  const bool at_least_as_wide = std::int64_t{monitor.w} * canvas.h >= std::int64_t{canvas.w} * monitor.h;
  return at_least_as_wide ? Resize_mode::y_only : Resize_mode::x_only;
}
