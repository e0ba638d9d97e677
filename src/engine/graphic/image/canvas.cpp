#include "engine/graphic/image/canvas.hpp"

#include "core/graphic-settings.hpp"
#include "util/error.hpp"

void init_canvas(Str_view origin) {
  constexpr int max_pixels = 737'279;
  const int width = graphic::canvas_w;
  const int height = graphic::canvas_h;
  graphic::canvas = std::make_unique<Image>(width, height);
  const int pixels = graphic::canvas->size();
  if (pixels > 0 && pixels <= max_pixels)
    return;
  // An image with a side out of range is left empty, so a count of 0 says that.
  const Str cause = pixels == 0
                        ? fmt::format("the size {} × {} has a side outside 1 to {}", width, height, Image::max_side)
                        : fmt::format("the size {} × {} holds more than {} pixels", width, height, max_pixels);
  if (origin.empty())
    kvt::fail("canvas bad size: {}: {}", pixels, cause);
  kvt::fail("canvas bad size: {}: {} ({})", pixels, cause, origin);
}
