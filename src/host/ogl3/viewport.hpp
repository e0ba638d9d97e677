#pragma once
#include "core/graphic-settings.hpp"

struct Size {
  int w = 0;
  int h = 0;
};

/// Where the picture lies in the window, in window pixels from the bottom left corner.
struct Viewport {
  int w = 0;
  int h = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;

  bool is_drawable() const { return left < right && bottom < top && w > 0 && h > 0; }
  bool operator==(const Viewport&) const = default;
};

/// Fits the canvas into a window. What does not fit is cut at the top and at the right.
Viewport fit_viewport(Resize_mode mode, Size canvas, Size window);

/// The mode that shows the whole canvas on a monitor of this size, filling it as far as the shapes allow:
/// a whole-number scale on a square monitor where that fits, else fitting the side that runs out first.
/// Needs a canvas of positive size.
Resize_mode resize_mode_for(Size monitor, Size canvas);
