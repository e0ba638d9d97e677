#pragma once

#include "core/graphic-settings.hpp"
#include "util/vec.hpp"

inline Vec canvas_size() {
  return {graphic::canvas_w, graphic::canvas_h};
}

inline Vec canvas_centre() {
  return canvas_size() / 2;
}

/// Whether a point is on the canvas or less than `margin` pixels beyond it. One that is not finite is not.
inline bool is_near_canvas(Vec pos, int margin) {
  const Vec low(-margin, -margin);
  const Vec high(graphic::canvas_w + margin, graphic::canvas_h + margin);
  return pos.x > low.x && pos.x < high.x && pos.y > low.y && pos.y < high.y;
}
