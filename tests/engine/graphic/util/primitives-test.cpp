/*
 * Checks the drawing functions in two ways: small cases against pictures written out as text, and
 * many clipped lines and circles against slow walks that leave the clipping to `Image::set`. The
 * helper `drawing` turns a fresh image into text, while the walks are compared pixel by pixel. The
 * fixture calls `init_engine` before each test. Where `blend_add` is used with colour 1, a pixel
 * written twice shows as 2, so equality also rules out double writes.
 */
#include "engine/graphic/util/primitives.hpp"

#include <random>

#include "support/pictures.hpp"

namespace {

/// Draws on a black image. Colour 1 through `blend_add` counts how often each pixel is written.
template <class Draw>
Strs drawing(int width, int height, Draw draw) {
  Image image(width, height);
  draw(image);
  return sketch(image);
}

/// Walks the whole line from its first end, one checked pixel at a time.
void plain_line(Image& dst, int x1, int y1, int x2, int y2) {
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  if (steep) {
    std::swap(x1, y1);
    std::swap(x2, y2);
  }
  // When both ends coincide this is -1 and the step is 0, so the loop still runs exactly once and
  // marks the single pixel.
  const int way = x2 > x1 ? 1 : -1;
  const int step = x1 == x2 ? 0 : (y2 - y1) * 65536 / (x2 - x1);
  // Heights are in 1/65536 of a pixel. The added half (32768) makes the shift round to the nearest
  // row, and the shift floors negative heights too, where a division would cut them towards zero.
  for (int x = x1, fixed = y1 * 65536 + 32768; x != x2 + way; x += way, fixed += step * way)
    dst.set(steep ? fixed >> 16 : x, steep ? x : fixed >> 16, 1, blend_add);
}

/// Marks all eight mirror images of each step, however they coincide.
void plain_circle(Image& dst, int centre_x, int centre_y, int radius) {
  // Walks one eighth of the circle. With radius 2 it visits (2, 0) and (1, 1): the error rises to
  // 3 as y grows and returns to 0 as x shrinks, and the next step leaves x below y, which ends the
  // loop.
  for (int x = radius, y = 0, error = 0; x >= y;) {
    for (const int right : {-1, 1})
      for (const int down : {-1, 1}) {
        // Written without `blend_add`, so points that coincide, at y = 0 or x = y, still leave 1.
        dst.set(centre_x + right * x, centre_y + down * y, 1);
        dst.set(centre_x + right * y, centre_y + down * x, 1);
      }
    if (error <= 0)
      error += 2 * ++y + 1;
    if (error > 0)
      error -= 2 * --x + 1;
  }
}

/// Sets the spans one checked pixel at a time. Their ends and rows are cut towards zero, not floored.
void plain_disc(Image& dst, Vec centre, int radius) {
  const auto spans = [&](int half_width, int distance) {
    // The cut matters left of and above the image: a centre at y = -0.25 with distance 0 fills row
    // 0, where flooring would give row -1.
    for (int x = static_cast<int>(centre.x - half_width); x <= centre.x + half_width; ++x)
      for (const int dy : {-distance, distance})
        dst.set(x, static_cast<int>(centre.y + dy), 1);
  };
  for (int x = radius, y = 0, error = 0, change = 1 - 2 * radius; y <= x;) {
    spans(x, y);
    spans(y, x);
    error += 2 * y++;
    // Decides when the span gets shorter. For radius 2 the sum is -3 after y = 0, so x stays 2;
    // after y = 1 it is 2 * 2 - 3 = 1, so x drops to 1 and the loop ends. Rows up to 1 away thus
    // reach 2 pixels sideways, and rows 2 away reach 1.
    if (2 * error + change > 0) {
      --x;
      error += change;
      change += 2;
    }
  }
}

struct Primitives : testing::Test {
  void SetUp() override { test::init_engine(); }
};

} // namespace

TEST_F(Primitives, OutlineRoundsToNearestAndWritesEachPixelOnce) {
  // A left edge of -0.5 rounds away from zero to -1, so a width of 4 puts the right side in column
  // 2. A width of 2.4 counts as 2. The size 1e20 is far beyond an int, and only the top and left
  // sides show.
  const std::pair<Rect, Strs> cases[] = {
      {{0.5, 0, 3, 3}, {".111", ".1.1", ".111"}},     {{-0.5, -1, 4, 4}, {"..1.", "..1.", "111."}},
      {{0, 0, 2.4, 3}, {"11..", "11..", "11.."}},     {{0, 0, 2, 5}, {"....", "....", "...."}},
      {{1, 1, 1e20, 1e20}, {"....", ".111", ".1.."}},
  };
  for (const auto& row : cases)
    EXPECT_EQ(drawing(4, 3, [&](Image& dst) { draw_rect(dst, row.first, 1, blend_add); }), row.second);
}

TEST_F(Primitives, FilledAreaFloorsBothEdges) {
  // The right edge is the floor of position plus size and is itself left out: 0.9 + 1 = 1.9 gives
  // the columns from 0 up to but not including 1. Likewise -2.5 and 4 give -3 to 1, of which only
  // column 0 is visible.
  const std::pair<Rect, Strs> cases[] = {
      {{0.9, 0, 1, 1}, {"1...", "...."}},    {{0.5, 1, 1.5, 9}, {"....", "11.."}},
      {{0.5, 0, 0.99, 2}, {"....", "...."}}, {{-2.5, -9, 4, 10}, {"1...", "...."}},
      {{4, 0, 3, 3}, {"....", "...."}},
  };
  for (const auto& row : cases)
    EXPECT_EQ(drawing(4, 2, [&](Image& dst) { draw_rect_filled(dst, row.first, 1, blend_add); }), row.second);
}

TEST_F(Primitives, DarkeningIsTheAlphaBlendOfBlackAtAnySize) {
  const Image ground = test::random_image(150, 40);
  for (const int width : {5, 131}) {
    Image image = ground;
    // Columns 3 to 7, or 3 to 133, must darken over the full height, and the columns on both sides
    // must keep their values.
    darken_rect(image, {3, 0, width, 40}, 90);
    EXPECT_TRUE(same_pixels(image, image_by(150, 40, [&](int x, int y) {
                              return x >= 3 && x < 3 + width ? blend_alpha(0, ground(x, y), 90) : ground(x, y);
                            })));
  }
}

TEST_F(Primitives, ClippedLinesEqualThePlainWalk) {
  // The first end is floored to (0, 0). The rise of 1 over 3 columns gives heights of about 0.5,
  // 0.83, 1.17 and 1.5 with the half added, hence rows 0, 0, 1, 1.
  EXPECT_EQ(drawing(4, 2, [](Image& dst) { draw_line(dst, {0.9, 0.9}, {3, 1}, 1); }), (Strs{"11..", "..11"}));
  EXPECT_EQ(drawing(2, 1, [](Image& dst) { draw_line(dst, {1, 0}, {1, 0}, 1, blend_add); }), Strs{".1"});

  std::mt19937 random(1);
  // Gives -30 to 59, which passes the 31 x 23 image on every side. The cast must come before the
  // subtraction, as the generator's numbers are unsigned and would wrap below zero.
  const auto coordinate = [&] { return static_cast<int>(random() % 90) - 30; };
  for (int i = 0; i < 2000; ++i) {
    const int x1 = coordinate(), y1 = coordinate(), x2 = coordinate(), y2 = coordinate();
    Image actual(31, 23), expected(31, 23);
    draw_line(actual, {x1, y1}, {x2, y2}, 1, blend_add);
    plain_line(expected, x1, y1, x2, y2);
    ASSERT_TRUE(same_pixels(actual, expected)) << x1 << ", " << y1 << " to " << x2 << ", " << y2;
  }
  // Too long for `plain_line`, where 2000000 * 65536 would overflow an int, so the picture is
  // written out.
  EXPECT_EQ(drawing(3, 3,
                    [](Image& dst) {
                      draw_line(dst, {-1e6, -1e6}, {1e6, 1e6}, 1);
                    }),
            (Strs{"1..", ".1.", "..1"}));
}

TEST_F(Primitives, Circles) {
  const auto outline = [](Vec centre, int radius) {
    return drawing(5, 5, [&](Image& dst) { draw_circle(dst, centre, radius, 1, blend_add); });
  };
  // An outline of radius 0 is empty, whereas a disc of radius 0 is one pixel.
  EXPECT_EQ(outline({2, 2}, 0), Strs(5, "....."));
  EXPECT_EQ(outline({2.9, 2.9}, 1), (Strs{".....", "..1..", ".1.1.", "..1..", "....."}));
  EXPECT_EQ(outline({2, 2}, 2), (Strs{"..1..", ".1.1.", "1...1", ".1.1.", "..1.."}));
  EXPECT_EQ(outline({0, 0}, 4), (Strs{"....1", "...1.", "..1..", ".1...", "1...."}));

  const auto disc = [](Vec centre, int radius) {
    return drawing(5, 3, [&](Image& dst) { draw_circle_filled(dst, centre, radius, 1); });
  };
  EXPECT_EQ(disc({2, 1}, -1), Strs(3, "....."));
  EXPECT_EQ(disc({2, 1}, 0), (Strs{".....", "..1..", "....."}));
  EXPECT_EQ(disc({4, 0}, 2), (Strs{"..111", "..111", "...11"}));
}

TEST_F(Primitives, ClippedCirclesEqualThePlainWalk) {
  for (int radius = 1; radius <= 30; ++radius)
    for (const Vec centre : {Vec(15, 11), Vec(12.75, 9.5), Vec(-3.5, -0.25), Vec(33.5, 24)}) {
      Image outline(31, 23), disc(31, 23), plain_outline(31, 23), plain_filled(31, 23);
      draw_circle(outline, centre, radius, 1, blend_add);
      // The outline's centre is floored before the walk, so -3.5 becomes -4, while `plain_disc`
      // takes the centre with its fraction.
      plain_circle(plain_outline, static_cast<int>(std::floor(centre.x)), static_cast<int>(std::floor(centre.y)),
                   radius);
      ASSERT_TRUE(same_pixels(outline, plain_outline)) << radius << " at " << centre.x;
      draw_circle_filled(disc, centre, radius, 1);
      plain_disc(plain_filled, centre, radius);
      ASSERT_TRUE(same_pixels(disc, plain_filled)) << radius << " at " << centre.x;
    }
}

TEST_F(Primitives, SplineRunsBetweenItsInnerPoints) {
  // Evenly spaced control points give the straight piece from the second to the third.
  EXPECT_EQ(drawing(9, 1,
                    [](Image& dst) {
                      draw_spline(dst, {-1.5, 0}, {2.5, 0}, {6.5, 0}, {10.5, 0}, 1);
                    }),
            Strs{"..11111.."});

  // With these heights the curve is y = 0.5 + 30 t (1 - t) + 10 t^3, over x = 0.5 + 30 t.
  Image curve(31, 13);
  draw_spline(curve, {-29.5, -49.5}, {0.5, 10.5}, {30.5, 10.5}, {60.5, 10.5}, 1);
  for (const auto& [x, y] : {std::pair{0, 0}, {6, 5}, {15, 9}, {24, 10}, {30, 10}})
    EXPECT_EQ(curve(x, y), 1) << x;
}

TEST_F(Primitives, OddInputDrawsNothing) {
  for (Image image : {Image(4, 4), Image()})
    for (const real odd : {std::numeric_limits<real>::quiet_NaN(), std::numeric_limits<real>::infinity(), -1e30f}) {
      // The line must vanish whole, although its first end lies inside the 4 x 4 image. Converting
      // NaN, infinity or -1e30 to int is undefined in C++, so such values have to be caught before
      // any conversion.
      draw_line(image, {1, 1}, {odd, 2}, 1);
      draw_rect(image, {odd, 0, 3, 3}, 1);
      draw_rect_filled(image, {0, odd, 3, 3}, 1);
      draw_circle(image, {odd, 1}, 2, 1);
      draw_circle_filled(image, {1, odd}, 2, 1);
      EXPECT_EQ(std::count(image.pixels().begin(), image.pixels().end(), 1), 0);
    }
}
