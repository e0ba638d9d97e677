/*
 * Compares the convex overlap test with a plainer one written here. separation() measures the gap
 * between two polygons along their edge normals, and the random test expects an overlap exactly
 * when that gap is negative. Fixed cases then cover touching, empty and single-point shapes.
 */
#include "game/entity/util/hit-test.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "game/entity/util/phys.hpp"

namespace {

using Points = std::vector<Vec>;

/// The widest gap between the polygons along any edge's normal; negative when they overlap.
real separation(const Points& a, const Points& b, Vec shift) {
  real widest = -INFINITY;
  for (const Points* polygon : {&a, &b}) {
    for (std::size_t i = 0; i < polygon->size(); ++i) {
      const Vec edge = unit_vec((*polygon)[(i + 1) % polygon->size()] - (*polygon)[i]);
      // Both normals are tried, so the corners may run either way round.
      for (const Vec axis : {Vec(edge.y, -edge.x), Vec(-edge.y, edge.x)}) {
        real a_end = -INFINITY;
        real b_start = INFINITY;
        for (const Vec point : a)
          a_end = std::max(a_end, dot(point + shift, axis));
        for (const Vec point : b)
          b_start = std::min(b_start, dot(point, axis));
        widest = std::max(widest, b_start - a_end);
      }
    }
  }
  return widest;
}

/// Corners on an ellipse; evenly spaced ones give the symmetric shapes that line up with the origin.
Points random_polygon(std::mt19937& random, bool even) {
  const auto count = static_cast<real>(3 + random() % 6);
  const Vec radii(1 + random() % 20, 1 + random() % 20);
  Points points;
  for (int i = 0; i < static_cast<int>(count); ++i) {
    // Below 0.9, so the corners keep their order around the ellipse and the shape stays convex.
    const real jitter = even ? 0 : static_cast<real>(random() % 90) / 100;
    const Vec direction = deg_to_vec((static_cast<real>(i) + jitter) * 360 / count);
    points.emplace_back(direction.x * radii.x, direction.y * radii.y);
  }
  return points;
}

} // namespace

TEST(Hit_test, agrees_with_separating_axes_away_from_touching) {
  std::mt19937 random(1);
  std::uniform_real_distribution<real> distance(-30, 30);
  int hits = 0;
  for (int i = 0; i < 60'000; ++i) {
    const Points a = random_polygon(random, i % 2 == 0);
    // Every fifth case sets a shape against itself, and some shifts are 0, which makes edges and
    // corners line up exactly.
    const Points b = i % 5 == 0 ? a : random_polygon(random, i % 2 == 0);
    const Vec shift(i % 7 == 0 ? 0 : distance(random), i % 3 == 0 ? 0 : distance(random));
    const real gap = separation(a, b, shift);
    // Nearer to touching than this, rounding may decide either way.
    if (std::abs(gap) > 0.01f) {
      ASSERT_EQ(convex_sets_overlap(a, b, shift), gap < 0) << "case " << i << ", gap " << gap;
      hits += gap < 0 ? 1 : 0;
    }
  }
  // Guards against a run in which nearly all shapes miss.
  EXPECT_GT(hits, 10'000);
}

TEST(Hit_test, touching_and_degenerate_shapes) {
  const Points square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  const Points dot{{0, 0}};
  // The distance is 5 and so is 2 + 3: touching does not count as overlap.
  EXPECT_FALSE(circles_overlap({0, 0}, 2, {3, 4}, 3));
  EXPECT_FALSE(convex_sets_overlap(square, square, {2, 0}));
  EXPECT_TRUE(convex_sets_overlap(dot, square, {0.5, 0.25}));
  EXPECT_FALSE(convex_sets_overlap(dot, dot, {}));
  EXPECT_FALSE(convex_sets_overlap({}, square, {}));
  EXPECT_FALSE(convex_sets_overlap(square, square, {NAN, 0}));
}
