/*
 * Draws shapes into an 8-bit image in two stages: the public functions turn float geometry into
 * whole pixels and drop what cannot show, then the templates above them write the pixels.
 * Rectangles are clipped once and filled row by row, while outlines go through `Pen`, which tests
 * each pixel by itself. `with_blend` hands the blend to a generic lambda, so the loops are
 * compiled for its type. The filled disc takes no blend, as it may write a pixel twice.
 */
#include "engine/graphic/util/primitives.hpp"

#include <cmath>

#include "engine/graphic/util/blend-dispatch.hpp"
#include "engine/graphic/util/pixel-ops.hpp"

namespace {

/// Lines and circles that reach further are not drawn; nearer ones cannot overflow an int.
constexpr int max_coordinate = 1 << 28;

/// From this many pixels on, tabulating a blend costs less than it saves.
constexpr int least_area_to_tabulate = 1024;

// NaN and infinity fail these comparisons too, so callers must ask this before they convert a
// point to int.
bool within_reach(Vec point) {
  return std::abs(point.x) < max_coordinate && std::abs(point.y) < max_coordinate;
}

int floor_int(real value) {
  return static_cast<int>(std::floor(value));
}

/// Limits a whole coordinate to 0..side; NaN gives 0.
int clip(double position, int side) {
  return position > 0 ? static_cast<int>(std::min<double>(position, side)) : 0;
}

/// The pixels of [left, right) x [top, bottom) that lie inside the image.
Recti clip_area(const Image& image, double left, double top, double right, double bottom) {
  const int x = clip(left, image.width());
  const int y = clip(top, image.height());
  // The size comes from the clipped ends: columns -3 to 5 become x = 0 and w = 5. Ends past the
  // same edge clip to one value and leave nothing.
  const int w = clip(right, image.width()) - x;
  const int h = clip(bottom, image.height()) - y;
  return w > 0 && h > 0 ? Recti(x, y, w, h) : Recti();
}

template <class Blend>
void blend_area(Image& dst, Recti area, Pal8 color, Blend blend) {
  for (int y = area.y; y < area.y + area.h; ++y)
    for (Pal8& pixel : dst.row(y).subspan(area.x, area.w))
      pixel = blend(color, pixel);
}

void map_area(Image& dst, Recti area, const Color_map& map) {
  for (int y = area.y; y < area.y + area.h; ++y)
    apply_color_map(dst.row(y).subspan(area.x, area.w), map);
}

/// Blends one colour into single pixels. It holds the image's layout by value, which keeps that in registers.
template <class Blend>
class Pen {
public:
  Pen(Image& dst, Pal8 color, Blend blend)
      : m_pixels(dst.data()), m_width(dst.width()), m_height(dst.height()), m_color(color), m_blend(blend) {}

  void operator()(std::int64_t x, std::int64_t y) const {
    if (x >= 0 && x < m_width && y >= 0 && y < m_height) {
      Pal8& pixel = m_pixels[x + y * m_width];
      pixel = m_blend(m_color, pixel);
    }
  }

private:
  Pal8* m_pixels;
  int m_width;
  int m_height;
  Pal8 m_color;
  Blend m_blend;
};

/// A point of a line: `major` along the axis of the line's longer extent, `minor` along the other.
struct Line_end {
  int major;
  int minor;
};

/// Calls plot(major, minor) for each step of a line whose `major` lies in 0..side-1.
template <class Plot>
void walk_line(Line_end from, Line_end to, int side, Plot plot) {
  constexpr int fraction_bits = 16;
  constexpr std::int64_t one = 1 << fraction_bits;
  // From (0, 0) to (4, 2) the slope is 32768 and `minor` starts at 32768, which is one half, so
  // majors 0 to 4 give minors 0, 1, 1, 2, 2. Equal majors mean a single point, because `major` is
  // the longer extent.
  const std::int64_t slope = to.major == from.major ? 0 : (to.minor - from.minor) * one / (to.major - from.major);
  const int first = std::max(std::min(from.major, to.major), 0);
  const int last = std::min(std::max(from.major, to.major), side - 1);
  // Jumps straight to the first visible step. The right shift below rounds down, so a minor just
  // under 0 stays outside the image; a division would bring it to 0.
  std::int64_t minor = from.minor * one + one / 2 + (first - from.major) * slope;
  for (int major = first; major <= last; ++major, minor += slope)
    plot(major, minor >> fraction_bits);
}

bool both_beyond(int a, int b, int side) {
  return (a < 0 && b < 0) || (a >= side && b >= side);
}

/// The midpoint algorithm; each point is visited once.
template <class Plot>
void walk_circle(int centre_x, int centre_y, int radius, Plot plot) {
  const auto plot_quarters = [=](int dx, int dy) {
    plot(centre_x + dx, centre_y + dy);
    plot(centre_x - dy, centre_y + dx);
    plot(centre_x - dx, centre_y - dy);
    plot(centre_x + dy, centre_y - dx);
  };
  // `error` equals x * x + (y + 1) * (y + 1) - radius * radius - 1, kept up by additions. Radius 2
  // visits (2, 0) and (1, 1) with their quarter turns, 8 pixels in all.
  for (int x = radius, y = 0, error = 0; x >= y;) {
    plot_quarters(x, y);
    // On an axis or a diagonal the mirrored points are the four just plotted, and they would be
    // blended a second time.
    if (y != 0 && y != x)
      plot_quarters(y, x);
    if (error <= 0)
      error += 2 * ++y + 1;
    if (error > 0)
      error -= 2 * --x + 1;
  }
}

/// Fills the two rows of a disc that lie `distance` above and below its centre.
void fill_disc_rows(Image& dst, Vec centre, real half_width, real distance, Pal8 color) {
  const int left = std::max(static_cast<int>(centre.x - half_width), 0);
  const int right = std::min(floor_int(centre.x + half_width), dst.width() - 1);
  for (const int y : {static_cast<int>(centre.y + distance), static_cast<int>(centre.y - distance)})
    if (left <= right && y >= 0 && y < dst.height())
      std::fill_n(&dst(left, y), right - left + 1, color);
}

} // namespace

void draw_rect(Image& dst, const Rect& rect, Pal8 color, blend_pf bf) {
  if (!(rect.w > 2 && rect.h > 2))
    return;
  const double left = std::round(rect.x);
  const double top = std::round(rect.y);
  const double right = left + std::round(rect.w);
  const double bottom = top + std::round(rect.h);
  // The upper and lower sides own the corners and the other two start one row further in, so no
  // pixel is blended twice.
  const Recti sides[] = {
      clip_area(dst, left, top, right, top + 1),
      clip_area(dst, left, bottom - 1, right, bottom),
      clip_area(dst, left, top + 1, left + 1, bottom - 1),
      clip_area(dst, right - 1, top + 1, right, bottom - 1),
  };
  with_blend(bf, 0, [&](auto blend) {
    for (const Recti& side : sides)
      blend_area(dst, side, color, blend);
  });
}

void draw_rect_filled(Image& dst, const Rect& rect, Pal8 color, blend_pf bf, int optional) {
  if (!(rect.w >= 1 && rect.h >= 1))
    return;
  // Flooring the sum lets touching rectangles meet without a gap: x = 0.6 with w = 1.5 covers
  // columns 0 and 1, and its neighbour starts at column 2.
  const Recti area =
      clip_area(dst, std::floor(rect.x), std::floor(rect.y), std::floor(rect.x + rect.w), std::floor(rect.y + rect.h));
  with_blend(bf, optional, [&](auto blend) {
    // The map is made from background colours alone, without positions, so a blend must depend on
    // nothing but its two colours.
    if (bf == blend_past || area.w * area.h < least_area_to_tabulate)
      blend_area(dst, area, color, blend);
    else
      map_area(dst, area, make_color_map([&](Pal8 bg) { return blend(color, bg); }));
  });
}

void darken_rect(Image& dst, const Rect& rect, int alpha) {
  draw_rect_filled(dst, rect, pal8::black, blend_alpha, alpha);
}

void draw_line(Image& dst, Vec a, Vec b, Pal8 color, blend_pf bf) {
  if (!within_reach(a) || !within_reach(b))
    return;
  const int x1 = floor_int(a.x), y1 = floor_int(a.y);
  const int x2 = floor_int(b.x), y2 = floor_int(b.y);
  if (both_beyond(x1, x2, dst.width()) || both_beyond(y1, y2, dst.height()))
    return;
  with_blend(bf, 0, [&](auto blend) {
    const Pen pen(dst, color, blend);
    if (std::abs(x2 - x1) >= std::abs(y2 - y1))
      walk_line({x1, y1}, {x2, y2}, dst.width(), pen);
    else
      walk_line({y1, x1}, {y2, x2}, dst.height(), [pen](std::int64_t y, std::int64_t x) { pen(x, y); });
  });
}

void draw_circle(Image& dst, Vec centre, int radius, Pal8 color, blend_pf bf) {
  if (radius <= 0 || radius > max_coordinate || !within_reach(centre))
    return;
  with_blend(bf, 0, [&](auto blend) {
    walk_circle(floor_int(centre.x), floor_int(centre.y), radius, Pen(dst, color, blend));
  });
}

void draw_circle_filled(Image& dst, Vec centre, int radius, Pal8 color) {
  if (radius > max_coordinate || !within_reach(centre))
    return;
  int error = 0;
  // `x_change` stays 1 - 2 * x. For radius 2, the rows at distance 0 and 1 reach 2 pixels to each
  // side, those at distance 2 reach 1. A negative radius never enters the loop.
  int x_change = 1 - 2 * radius;
  for (int x = radius, y = 0; y <= x;) {
    fill_disc_rows(dst, centre, static_cast<real>(x), static_cast<real>(y), color);
    fill_disc_rows(dst, centre, static_cast<real>(y), static_cast<real>(x), color);
    error += 2 * y++;
    if (2 * error + x_change > 0) {
      --x;
      error += x_change;
      x_change += 2;
    }
  }
}

void draw_spline(Image& dst, Vec p0, Vec p1, Vec p2, Vec p3, Pal8 color) {
  constexpr int pieces = 30;
  constexpr real step = 1.f / pieces;
  // Coefficients of a cubic in t. For x = 0, 6, 12, 18 the first two are 0, while `linear` and
  // `start` are 6, so the segment runs from 6 to 12. The next four points continue where it ends.
  const Vec cubic = ((p1 - p2) * 3 + (p3 - p0)) / 6;
  const Vec square = (p0 - p1 * 2 + p2) / 2;
  const Vec linear = (p2 - p0) / 2;
  const Vec start = (p0 + p1 * 4 + p2) / 6;

  Vec from = start;
  for (int i = 1; i <= pieces; ++i) {
    const real t = static_cast<real>(i) * step;
    const Vec to = ((cubic * t + square) * t + linear) * t + start;
    draw_line(dst, from, to, color);
    from = to;
  }
}
