/*
 * Copies pixels by block or by row; `trim_sprite` only scans the mask for bounds and leaves the
 * copying of both pictures to `crop`.
 */
#include "engine/graphic/util/copy.hpp"

#include "util/error.hpp"

void fast_copy(Image& dst, const Image& src) {
  if (dst.empty() || &dst == &src)
    return;
  kvt::require(dst.size() >= src.size(), "size of image \"{}\" smaller than \"{}\"", dst.get_path(), src.get_path());
  std::copy_n(src.data(), src.size(), dst.data());
}

Image crop(const Image& src, int x0, int y0, int x1, int y1) {
  x0 = std::clamp(x0, 0, src.width());
  y0 = std::clamp(y0, 0, src.height());
  Image result(std::clamp(x1, 0, src.width()) - x0, std::clamp(y1, 0, src.height()) - y0);
  for (int y = 0; y < result.height(); ++y)
    std::copy_n(&src(x0, y0 + y), result.width(), &result(0, y));
  return result;
}

Image cut(const Image& src, int x, int y, int w, int h) {
  if (w <= 0 || h <= 0)
    return {};
  Image result(w, h);
  if (src.empty())
    return result;

  // Only columns decide this, as each row is mirrored below anyway. With a source 8 wide, x = 6
  // and w = 4, 6 > 4 picks the pixel-by-pixel path.
  const bool needs_mirror = x < 0 || x > src.width() - w;
  for (int j = 0; j < result.height(); ++j) {
    const auto from = src.row(Image::mirror(y + j, src.height()));
    const auto to = result.row(j);
    if (needs_mirror) {
      for (int i = 0; i < w; ++i)
        to[i] = from[Image::mirror(x + i, static_cast<int>(from.size()))];
    } else {
      std::copy_n(&from[x], w, to.data());
    }
  }
  return result;
}

Sprite trim_sprite(const Sprite& src, Vec& offset) {
  if (src.empty())
    return {};
  // The bounds start inverted, so the first opaque pixel sets all four. Right and bottom are
  // exclusive: opaque columns 2 to 5 give 2 and 6, a width of 4.
  int left = src.width() - 1, top = src.height() - 1, right = 0, bottom = 0;
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x)
      if (src.mask(x, y) != mask_transparent) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        // Rows come in rising order, so this needs no maximum.
        bottom = y + 1;
      }
  offset += Vec(left, top);
  return {crop(src.image, left, top, right, bottom), crop(src.mask, left, top, right, bottom)};
}
