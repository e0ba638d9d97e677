/*
 * Turns images in two ways: quarter turns copy each pixel exactly, and other angles look up a
 * source pixel for each target pixel. `rotate_smooth` builds on the second way: it triples the
 * sprite, turns it inside a larger square, shrinks that to a third and trims it, while the drawing
 * offset is carried along so that the sprite stays in place around its pivot.
 */
#include "engine/graphic/util/rotation.hpp"

#include <cmath>

#include "engine/graphic/util/copy.hpp"
#include "engine/graphic/util/turn.hpp"
#include "util/log.hpp"

namespace {

// Must match the factor of `pixel_upscale_x3` and `pixel_downscale_x3`.
constexpr real smoothing_scale = 3;

/// How much larger than the sprite's longer side the square is in which it turns.
constexpr double turning_room = 1.3;

/// Where the corner of the turning square ends up, in unscaled pixels, when it turns about `pivot`.
Vec turned_offset(Vec corner, Vec centre, Vec pivot, real degrees) {
  // The arm reaches from the pivot to the square's centre. Turning it moves that centre, and
  // taking half the square off again gives the new corner: corner (0, 0), centre (6, 6), pivot (0,
  // 0) and 90 degrees give (-4, 0).
  const Vec arm = corner + centre - pivot;
  const double angle = to_radians(degrees);
  const double cos = std::cos(angle), sin = std::sin(angle);
  return {(cos * arm.x - sin * arm.y + pivot.x - centre.x) / smoothing_scale,
          (sin * arm.x + cos * arm.y + pivot.y - centre.y) / smoothing_scale};
}

} // namespace

Image rotate_90(const Image& src, unsigned times) {
  if (src.empty()) {
    log_warning("WARNING: rotate_90 src is empty");
    return {};
  }
  // For each number of turns: the source pixel of the result's first one, and its steps along x and y.
  struct Walk {
    int start, x_step, y_step;
  };
  const int w = src.width(), h = src.height();
  // One clockwise turn starts at the bottom left and walks up: a source 2 wide and 3 high,
  // numbered 0 to 5, gives the rows 4, 2, 0 and 5, 3, 1.
  const Walk walks[] = {{0, 1, w}, {(h - 1) * w, -w, 1}, {h * w - 1, -1, -w}, {w - 1, w, -1}};
  const Walk walk = walks[times % std::size(walks)];

  Image result = times % 2 == 0 ? Image(w, h) : Image(h, w);
  for (int y = 0; y < result.height(); ++y) {
    const Pal8* from = &src[walk.start + y * walk.y_step];
    const auto to = result.row(y);
    for (int x = 0; x < std::ssize(to); ++x)
      to[x] = from[x * walk.x_step];
  }
  return result;
}

Sprite rotate_90(const Sprite& src, unsigned times) {
  if (src.empty()) {
    log_warning("WARNING: rotate_90 src is empty");
    return {};
  }
  return {rotate_90(src.image, times), rotate_90(src.mask, times)};
}

Vec center_point(const Sprite& src) {
  if (src.empty()) {
    log_warning("WARNING: center_point src is empty");
    return {};
  }
  return Vec(src.width(), src.height()) / 2;
}

void rotate(const Sprite& src, Sprite& dst, Vec src_centre, Vec dst_centre, real degrees) {
  if (src.empty() || dst.empty()) {
    log_warning("WARNING: rotate src or dst is empty");
    return;
  }
  // The angle is negated because the loop goes from target to source, which leaves no holes. At 90
  // degrees, the pixel right of `dst_centre` reads the one above `src_centre`.
  const real angle = to_radians(-degrees);
  const real cos = std::cos(angle), sin = std::sin(angle);
  const Vec size(src.width(), src.height());
  for (int y = 0; y < dst.height(); ++y) {
    const real dy = static_cast<real>(y) - dst_centre.y;
    const Vec row_middle(src_centre.x - sin * dy, dy * cos + src_centre.y);
    const auto colors = dst.image.row(y);
    const auto mask = dst.mask.row(y);
    for (std::size_t x = 0; x < colors.size(); ++x) {
      const Vec from = Vec(cos, sin) * (static_cast<real>(x) - dst_centre.x) + row_middle;
      // Tested before the cast, which would turn -0.5 into 0 and smear the edge.
      if (from.x >= 0 && from.x < size.x && from.y >= 0 && from.y < size.y) {
        const int index = static_cast<int>(from.x) + static_cast<int>(from.y) * src.width();
        colors[x] = src.image[index];
        mask[x] = src.mask[index];
      }
    }
  }
}

Sprite rotate_smooth(const Sprite& src, Vec& offset, Vec pivot, Color_get_pattern pattern, Color_compute compute,
                     real degrees) {
  if (degrees == 0)
    return trim_sprite(src, offset);

  const Sprite large = pixel_upscale_x3(src);
  const int side =
      static_cast<int>(std::ceil(static_cast<float>(std::max(large.width(), large.height()) * turning_room)));
  Sprite turned(side, side);
  const Vec centre = center_point(turned);
  rotate(large, turned, center_point(large) + pivot, centre, degrees);

  // Centres the sprite in the square: 30 x 12 within 39 moves the corner by (-4.5, -13.5). It
  // needs the old offset, so it comes before the next step.
  const Vec corner = offset * smoothing_scale - Vec(side - large.width(), side - large.height()) / 2;
  offset = turned_offset(corner, centre, pivot, degrees);
  return trim_sprite(pixel_downscale_x3(turned, pattern, compute), offset);
}
