/*
 * Blurs and places background pictures, choosing the blur by the graphic settings and the current
 * render lag.
 */
#include "game/util/backdrop.hpp"

#include "core/graphic-settings.hpp"
#include "core/timing.hpp"
#include "engine/graphic/util/blur.hpp"
#include "engine/graphic/util/insert.hpp"

bool backdrop_blur_is_cheap() {
  const Blur_mode mode = graphic::blur_mode;
  // Low is always cheap and high never; a mode between them is cheap only while rendering lags.
  return mode == Blur_mode::low || (mode != Blur_mode::high && graphic::render_lag);
}

void blur_backdrop(Image& image) {
  if (backdrop_blur_is_cheap())
    hblur_grey(image, image);
  else
    blur_radial(image, image);
}

void draw_backdrop(Image& dst, const Image& picture) {
  // One short side is enough to leave a gap: an 800x400 picture on a 640x480 target needs the
  // fill.
  if (picture.width() < dst.width() || picture.height() < dst.height())
    dst.fill(pal8::black);
  insert(dst, picture, {});
}

void draw_backdrop(Image& dst, const Shared<Sprite>& picture) {
  if (picture)
    draw_backdrop(dst, picture->image);
  else
    dst.fill(pal8::black);
}
