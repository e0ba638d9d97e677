#include "engine/graphic/image/canvas.hpp"

#include "core/graphic-settings.hpp"
#include "util/error.hpp"

void init_canvas() {
  constexpr int max_pixels = 737'279;
  graphic::canvas = std::make_unique<Image>(graphic::canvas_w, graphic::canvas_h);
  const int pixels = graphic::canvas->size();
  kvt::require(pixels > 0 && pixels <= max_pixels, "canvas bad size: {}", pixels);
}
