/*
 * Spreads zeros by combining the target with shifted views of the source, one pass per direction.
 */
#include "engine/graphic/util/expand.hpp"

namespace {

/// Zeroes each pixel of `dst` that lies (dx, dy) away from a zero of `src`.
void spread_zeros(Image& dst, const Image& src, int dx, int dy) {
  // These limits keep both pointers inside their rows: with dx = 1, `to` starts at column 1 and
  // `from` at column 0.
  const int left = std::max(dx, 0);
  const int width = dst.width() - std::abs(dx);
  for (int y = std::max(dy, 0); y < dst.height() + std::min(dy, 0); ++y) {
    Pal8* to = dst.row(y).data() + left;
    const Pal8* from = src.row(y - dy).data() + (left - dx);
    for (int x = 0; x < width; ++x)
      to[x] &= from[x] == 0 ? 0 : 0xFF;
  }
}

} // namespace

void expand_cross(Image& dst, const Image& src) {
  if (dst.width() != src.width() || dst.height() != src.height())
    return;
  for (const int step : {-1, 1}) {
    spread_zeros(dst, src, step, 0);
    spread_zeros(dst, src, 0, step);
  }
}

void expand_box(Image& image) {
  if (image.empty())
    return;
  // Reading from a copy stops zeros written by one pass from spreading further in the next.
  const Image before = image;
  for (const int dy : {-1, 0, 1})
    for (const int dx : {-1, 0, 1})
      spread_zeros(image, before, dx, dy);
}
