#include "game/entity/util/hit-test.hpp"

#include "engine/graphic/animation/hitbox.hpp"

namespace {

/// Far more than any real shape needs; only rounding on shapes that all but touch can get here.
constexpr int max_gjk_steps = 64;

Vec mean(std::span<const Vec> points) {
  Vec sum;
  for (const Vec point : points)
    sum += point;
  return sum / static_cast<real>(points.size());
}

/// The normal of `edge` on the side of `towards`. A triple product gives the same direction, but decays into
/// rounding noise when the two are nearly parallel, as they are for any two symmetric shapes in a row.
Vec normal_towards(Vec edge, Vec towards) {
  const Vec normal(edge.y, -edge.x);
  return dot(normal, towards) < 0 ? -normal : normal;
}

} // namespace

bool convex_sets_overlap(std::span<const Vec> a, std::span<const Vec> b, Vec shift) {
  if (a.empty() || b.empty())
    return false;

  // The sets overlap if their Minkowski difference holds the origin. A support point that does not get past
  // the origin proves that it does not.
  Vec point;
  const auto passes_origin = [&](Vec direction) {
    point = minkowski_support(a, b, direction) + shift;
    return dot(point, direction) > 0;
  };

  const Vec apart = mean(a) - mean(b) + shift;
  if (!passes_origin(apart == Vec{} ? Vec(1, 0) : apart))
    return false;
  Vec first = point;
  if (!passes_origin(-first))
    return false;
  Vec second = point;
  Vec direction = normal_towards(first - second, -second);

  for (int step = 0; step < max_gjk_steps && passes_origin(direction); ++step) {
    const Vec beyond_first = normal_towards(first - point, point - second);
    const Vec beyond_second = normal_towards(second - point, point - first);
    if (dot(beyond_first, point) <= 0) {
      direction = beyond_first;
    } else if (dot(beyond_second, point) <= 0) {
      direction = beyond_second;
      first = second;
    } else {
      return true;
    }
    second = point;
  }
  return false;
}

bool polygons_overlap(const Hitbox& a, Vec pos_a, const Hitbox& b, Vec pos_b) {
  for (const Polygon& of_a : a.polygons)
    for (const Polygon& of_b : b.polygons)
      if (convex_sets_overlap(of_a.points, of_b.points, (pos_a - pos_b) + (of_a.offset - of_b.offset)))
        return true;
  return false;
}
