// The patterns of circles, lines, grids and bits.

#include "engine/graphic/util/primitives.hpp"
#include "game/bgp/legacy/bounding-points.hpp"
#include "pattern-fixture.hpp"
#include "textbook-xorshift.hpp"
#include "util/random.hpp"

namespace {

using Shape_pattern_test = Pattern_fixture;

// The third argument is the time: the same three points are taken at 0 and again at 1000. The
// expected places are exact, so a change to the generator, its seed or the order of its numbers
// shows up here.
TEST_F(Shape_pattern_test, bounding_points_drift_wrap_and_bounce) {
  const Image area(512, 384);
  EXPECT_EQ(bgp::bounding_points(3, 0.25f, 0, area), (std::vector<Vec>{{200, 97}, {283, 136}, {423, 150}}));
  EXPECT_EQ(bgp::bounding_points(3, 0.25f, 1000, area), (std::vector<Vec>{{38, 347}, {33, 364}, {77, 132}}));
}

TEST_F(Shape_pattern_test, telling_pixels_have_their_colours) {
  struct Case {
    const char* name;
    int frame;
    Veci at;
    int color;
  };
  // Several cases come in pairs on both sides of an edge, so a figure that is one pixel too large
  // or too small fails. The distance from (283, 136) to (200, 97) is the root of 83 * 83 + 39 *
  // 39, about 91.7, which is cut to a radius of 91.
  const Case cases[] = {
      {"bgp_circles", 0, {256 + 252, 192}, 255},
      {"bgp_circles", 0, {256, 192}, 0},
      {"bgp_circles_2", 0, {256 + 4, 192}, 255},
      {"bgp_circles_2", 0, {256, 192}, unpainted},
      // The first circle has a radius of 12 around (92, 106).
      {"bgp_deep_circles", 0, {104, 106}, 255},
      {"bgp_deep_circles", 100, {104, 106}, 166},
      {"bgp_deep_circles", 700, {104, 106}, 166},
      {"bgp_red_circle_black", 0, {256 + 167, 192}, 254},
      {"bgp_red_circle_black", 0, {256 + 168, 192}, 0},
      {"bgp_red_circle_white", 0, {256 + 168, 192}, 255},
      // Around (283, 136) through (200, 97).
      {"bgp_bounding_circles", 0, {283 + 91, 136}, 255},
      // A spoke to the right is 182 long; the second hub lies at (260, 201).
      {"bgp_rotating_moire", 0, {256 + 182, 192}, 0},
      {"bgp_rotating_moire", 0, {260 + 182, 201}, 0},
      {"bgp_rotating_moire", 0, {260 + 183, 201}, 255},
      {"bgp_rotating_moire_rotated", 0, {257 + 182, 195}, 254},
      {"bgp_moire_lines", 0, {100, 378}, 0},
      {"bgp_moire_lines", 0, {100, 377}, 255},
      // 150 leaves no remainder, so the first frame lies 15 pixels in, and grows 4 up and to the left.
      {"bgp_repeated_rectangles", 0, {11, 100}, 255},
      {"bgp_repeated_rectangles", 0, {10, 100}, 0},
      {"bgp_repeated_rectangles", 0, {496, 100}, 255},
      {"bgp_repeated_rectangles", 0, {495, 100}, 0},
  };
  for (const Case& test : cases)
    EXPECT_EQ(draw(test.name, test.frame)(test.at.x, test.at.y), test.color)
        << test.name << " at " << test.at.x << ", " << test.at.y << " in frame " << test.frame;
}

TEST_F(Shape_pattern_test, red_circles_fade_by_groups_and_brighten_inwards) {
  Image deep(512, 384);
  Textbook_xorshift next{124246, 641021, 623345, 124521};
  // The 400 circles form 20 groups of 20, because i / 20 is a whole-number division. Group 0 has a
  // strength of 0.5, group 10 has none and group 19 is back at 0.45.
  for (int i = 0; i < 400; ++i) {
    // Braces fix the order of the three calls from left to right, which the arguments of a
    // function would not. The first number gives y, the second x and the third the radius.
    const unsigned r[] = {next(), next(), next()};
    draw_circle(deep, {r[1] % 512, r[0] % 384}, int(r[2] % 384), red_from_real(std::abs(0.5f - 0.05f * float(i / 20))));
  }
  EXPECT_TRUE(same_pixels(draw("bgp_deep_circles_red", 100), deep));

  Image nested(512, 384);
  const auto points = bgp::bounding_points(8, 0.066666f, 100, nested);
  // Eight points make seven nests. Each is centred on a point and reaches out to the one before
  // it, so i + 1 stays within the list.
  for (int i = 0; i < 7; ++i) {
    const float outer = length(points[i + 1] - points[i]);
    // The radius shrinks by 5 and the colour grows as it does: an outer radius of 20 gives
    // strengths of 0, 0.25, 0.5 and 0.75 for 20, 15, 10 and 5. With blend_max the order of
    // overlapping circles does not matter.
    for (float radius = outer; radius >= 1; radius -= 5)
      draw_circle(nested, points[i + 1], int(radius), red_from_real(1 - radius / outer), blend_max);
  }
  EXPECT_TRUE(same_pixels(draw("bgp_bounding_repeated_circles", 100), nested));
}

TEST_F(Shape_pattern_test, every_ring_of_the_moire_adds_its_light_once) {
  Image expected(512, 384);
  // Where one ring of each centre crosses the same pixel, the sum is 3 * 74 = 222. A ring that lit
  // some of its pixels twice would come out brighter than the expected one.
  for (int ring = 0; ring < 50; ++ring)
    for (const Vec centre : {Vec(276, 192), Vec(276, 202), Vec(246, 192)})
      draw_circle(expected, centre, 7 * ring, 74, blend_add_safe);
  EXPECT_TRUE(same_pixels(draw("bgp_circles_moire", 0), expected));
}

TEST_F(Shape_pattern_test, the_white_moire_has_two_wandering_centres) {
  // 90 sin(0.5) cos(5) = 12.2, 90 sin(5) sin(0.5) = -41.4 and 90 cos(0.5) sin(5) = -75.7.
  Image expected(512, 384);
  // From the middle at (256, 192), the first centre is at (268.2, 150.6). The second takes the
  // last two offsets away instead and is at (331.7, 233.4). Both are cut to whole pixels.
  for (int ring = 0; ring < 90; ++ring)
    for (const Vec centre : {Vec(268, 150), Vec(331, 233)})
      draw_circle(expected, centre, 6 * ring, 255);
  EXPECT_TRUE(same_pixels(draw("bgp_circles_moire_2", 500), expected));
}

TEST_F(Shape_pattern_test, wheels_turn_at_their_own_speeds) {
  struct Case {
    const char* name;
    int spokes;
    float step, length, speed;
    std::vector<std::pair<Vec, float>> wheels; ///< hub and spin
  };
  // Spokes times step is a full turn of 360 degrees in each row: 90 * 4, 180 * 2 and 200 * 1.8. A
  // spin of 0 keeps a wheel still, and -0.5 turns it backwards at half speed.
  const Case cases[] = {
      {"bgp_rotating_moire", 90, 4, 182, 0.0016666667f, {{{256, 192}, 0}, {{260, 201}, 1}}},
      {"bgp_rotating_moire_more_lines", 180, 2, 182, 0.00047619047f, {{{256, 192}, 0}, {{258, 197}, 1}}},
      {"bgp_rotating_moire_triple",
       200,
       1.8f,
       384,
       0.00016666666f,
       {{{256, 192}, 0}, {{262, 204}, 1}, {{250, 204}, -0.5f}}},
  };
  for (const Case& c : cases) {
    Image expected(512, 384, 255);
    for (int i = 0; i < c.spokes; ++i)
      for (const auto& [hub, spin] : c.wheels) {
        // The spoke's own angle is worked out in double, because M_PI is one, and rounded to float
        // before the turn is added. Rounding at another place could move the end of a line by a
        // pixel.
        const float angle = float(float(i) * c.step * (M_PI / 180)) + 777 * c.speed * spin;
        draw_line(expected, hub, hub + Vec(std::cos(angle), std::sin(angle)) * c.length, 0);
      }
    EXPECT_TRUE(same_pixels(draw(c.name, 777), expected)) << c.name;
  }
}

TEST_F(Shape_pattern_test, stripes_invert_the_discs_and_slide_both_ways) {
  // A shift by one pixel changes only the columns at the edges of the stripes.
  const Image before = draw("bgp_striped_spheres", 40); // shifted by two whole periods
  const Image after = draw("bgp_striped_spheres", 42);
  const auto changed = [&](int x, int y) { return is_black(before(x, y)) != is_black(after(x, y)); };
  for (const int x : {401, 480})
    EXPECT_TRUE(changed(x, 191)) << x;
  for (const int x : {80, 159})
    EXPECT_TRUE(changed(x, 192)) << x;
  // Rows 191 and 192 meet at the middle of the canvas. Each must leave alone a column that changes
  // in the other, so the two halves cannot be sharing one shift.
  EXPECT_FALSE(changed(159, 191) || changed(401, 192));
}

TEST_F(Shape_pattern_test, distance_fields_match_their_plain_formulas) {
  const Image odd_canvas(301, 203);
  // The squared distance is divided by 1000 and the last quarter of each whole unit is lit. At 30
  // pixels the value is 0.9, which is on a ring; at 40 it is 1.6, whose fraction of 0.6 is not.
  const auto on_ring = [](int x, int y, float cx, float cy) {
    const float dx = float(x) - cx, dy = float(y) - cy;
    return std::fmod(float((dx * dx + dy * dy) * 0.001), 1.f) >= 0.75f;
  };
  // Adding two bools counts how many ring systems cover the pixel. The first pattern lights up
  // only where both do, the second where at least one does.
  const auto rings = [&](int x, int y) {
    const float cos = std::cos(0.6f), sin = std::sin(0.6f);
    return on_ring(x, y, 200 - 18 * cos, 100 - 48 * sin) + on_ring(x, y, 200 - 20 * cos, 100 - 50 * sin);
  };
  EXPECT_TRUE(
      follows(draw("bgp_red_circles_1", 100, odd_canvas), [&](int x, int y) { return rings(x, y) == 2 ? 254 : 223; }));
  EXPECT_TRUE(
      follows(draw("bgp_red_circles_2", 100, odd_canvas), [&](int x, int y) { return rings(x, y) != 0 ? 254 : 223; }));

  const Image balls = draw("bgp_glsl_spheres", 300, odd_canvas);
  EXPECT_TRUE(follows(balls, [&](int x, int y) -> int {
    double glow = 0;
    for (int k = 1; k <= 6; ++k) {
      const double a = 0.45, phase = 11.897599 + 0.897598 * k;
      glow += 0.005 * k * std::sin(k * a) /
              std::hypot(0.5 - x / 301.0 + 0.4 * std::cos(a * phase), 0.5 - y / 203.0 + 0.4 * std::sin(phase - a));
    }
    // Double precision may fall on the other side of a step.
    const bool on_a_step = std::abs(glow * 222 - std::round(glow * 222)) < 0.02;
    // Returning the drawn pixel itself lets it pass. This happens only within 0.02 of a step:
    // 50.01 is let through, while 50.5 is compared.
    return on_a_step ? balls(x, y) : grey_from_real(float(glow));
  }));
}

TEST_F(Shape_pattern_test, fading_grids_paint_whole_cells_by_phase) {
  // The generator starts 22291372, 126156630, 41209039, 56050300: a grey cell of phase 630, then a red one of 300.
  struct Case {
    const char* name;
    int frame, side, column, color;
  };
  const Case cases[] = {
      {"bgp_fading_grid", 0, 32, 0, 164},           {"bgp_fading_grid", 30, 32, 0, 111},
      {"bgp_fading_grid", 175, 32, 1, 223},         {"bgp_fading_grid", 50, 32, 1, 254},
      {"bgp_fading_grid_dithered", 370, 16, 0, 0},  {"bgp_fading_grid_dithered", 870, 16, 0, 255},
      {"bgp_fading_grid_red", 314, 16, 0, 223},     {"bgp_fading_grid_red", 324, 16, 0, 233},
      {"bgp_fading_grid_red_small", 30, 1, 1, 228}, {"bgp_fading_grid_red_small", 80, 1, 2, 223},
  };
  for (const Case& test : cases) {
    const Image grid = draw(test.name, test.frame);
    const int left = test.column * test.side;
    // Opposite corners of a cell must have one colour, which shows that the phase belongs to the
    // cell and not to the pixel.
    EXPECT_EQ(grid(left, 0), test.color) << test.name << " in frame " << test.frame;
    EXPECT_EQ(grid(left + test.side - 1, test.side - 1), test.color) << test.name << " in frame " << test.frame;
  }

  // With sides of 32, a canvas of 500 x 380 has room for 15 whole columns and 11 whole rows, so
  // the cells end at 480 and 352. The strips beyond keep the colour that was there.
  const Image ragged = draw("bgp_fading_grid", 0, Image(500, 380, 255));
  EXPECT_NE(ragged(479, 351), 255);
  EXPECT_EQ(ragged(480, 351), 255);
  EXPECT_EQ(ragged(479, 352), 255);
}

TEST_F(Shape_pattern_test, bars_take_their_colours_from_the_fast_generators_in_order) {
  set_rand_seed(5);
  std::vector<int> colors;
  for (int i = 0; i < 2 * 120; ++i) {
    // The red flag is drawn in a statement of its own, because C++ leaves the order of calls
    // within one argument list open and the pattern's numbers come in this order.
    const bool red = rand_fast(1) == 1;
    colors.push_back((color_from_real(rand_real_fast(), red) + (i % 10 < 5 ? 256 - 100 : 100)) % 256);
  }
  // The same seed again, so that the pattern starts from the number with which the list above
  // began.
  set_rand_seed(5);
  EXPECT_TRUE(follows(draw("bgp_pinterest_1", 300, Image(520, 5, unpainted)), [&](int x, int y) -> int {
    if (y % 3 == 0 || x >= 516)
      return y % 3 == 0 ? 0 : unpainted;
    // A block is 43 pixels wide and has five bars of 4 pixels, then five of 2, each followed by a
    // gap of one. At (100, 4) the row is 1, the block 2 and the column 14, so the pixel takes
    // colour 120 + 20 + 11 / 5 = 142.
    const int first = y / 3 * 120 + x / 43 * 10, column = x % 43;
    if (column < 29)
      return column >= 3 && column < 27 && (column - 3) % 5 < 4 ? colors[first + (column - 3) / 5] : 0;
    return (column - 29) % 3 < 2 ? colors[first + 5 + (column - 29) / 3] : 0;
  }));
}

TEST_F(Shape_pattern_test, bit_patterns_wrap_like_wide_signed_numbers) {
  for (const int frame : {0, 77, 5'000'003}) {
    const std::int64_t t = frame;
    EXPECT_TRUE(follows(draw("bgp_bit_1", frame), [t](int x, int y) {
      // In frame 5,000,003 the product is about -1.56 * 10^12, which needs more than 32 bits. Only
      // the lowest byte is kept at the end, and that byte is the same in arithmetic that wraps.
      const std::int64_t d = ((y - t) >> 2) * ((x + t) >> 2), e = (y - t) ^ (x + t);
      return int((((d * 16) | t) ^ (d & t)) & (((e >> 2) | t) ^ (e & t)) & 255);
    })) << frame;
  }
  EXPECT_TRUE(follows(draw("bgp_bit_2", 0), [](int x, int y) { return (x ^ y) & 0xF0; }));
  // In frame 0 the same pixel would be (8 ^ 100) & 0xF0 = 0x60, so this case fails if the frame is
  // not used.
  EXPECT_EQ(draw("bgp_bit_2", 24)(8, 100), 0x50);
}

} // namespace
