/*
 * Limits the requested size, then scales by the chosen method.
 */
#include "engine/graphic/epge/effects/scaling.hpp"

#include "engine/graphic/util/resize.hpp"

namespace epge {

namespace {

// The limit is twice the frame's side but no less than 4096, so a side of 640 may still grow to
// 4096.
int affordable_side(int wanted, int frame_side) {
  constexpr int always_allowed = 4096;
  return std::clamp(wanted, 0, std::clamp(2 * frame_side, always_allowed, Image::max_side));
}

} // namespace

void scale_frame(Image& scaled, const Image& frame, Veci size, int mode) {
  const int width = affordable_side(size.x, frame.width());
  const int height = affordable_side(size.y, frame.height());
  if (mode == 1)
    resize_bilinear(scaled, frame, width, height);
  else
    resize_neighbor(scaled, frame, width, height);
}

} // namespace epge
