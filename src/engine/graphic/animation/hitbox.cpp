/*
 * Turns a hitbox about the origin and fits a bounding circle to the result. Offsets and points are
 * turned by the same angle, and the circle is fitted afterwards, from their sums.
 */
#include "engine/graphic/animation/hitbox.hpp"

#include <algorithm>

#include "engine/graphic/util/turn.hpp"

namespace {
std::vector<Vec> corners_of(const Hitbox& hitbox) {
  std::vector<Vec> corners;
  for (const Polygon& polygon : hitbox.polygons)
    for (const Vec point : polygon.points)
      corners.push_back(polygon.offset + point);
  return corners;
}

void fit_circle(Hitbox& hitbox) {
  const std::vector<Vec> corners = corners_of(hitbox);
  // Without corners the centre and radius stay as they were.
  if (corners.empty())
    return;
  const auto [left, right] = std::ranges::minmax(corners, {}, &Vec::x);
  const auto [top, bottom] = std::ranges::minmax(corners, {}, &Vec::y);
  // The middle of the bounding box, which need not give the smallest circle. Corners (-3, 3), (0,
  // -3) and (3, 3) give centre (0, 0) and radius 4.24.
  hitbox.center = {left.x + (right.x - left.x) * 0.5f, top.y + (bottom.y - top.y) * 0.5f};
  for (const Vec corner : corners)
    hitbox.radius = std::max(hitbox.radius, length(corner - hitbox.center));
}
} // namespace

Hitbox turn_hitbox(const Hitbox& base, real deg) {
  // Only the polygons are taken over: `fit_circle` can only enlarge the radius, so one from `base`
  // must not carry over.
  Hitbox turned{.polygons = base.polygons};
  for (Polygon& polygon : turned.polygons) {
    polygon.offset = turn_point(polygon.offset, deg);
    for (Vec& point : polygon.points)
      point = turn_point(point, deg);
  }
  fit_circle(turned);
  return turned;
}
