// The patterns of lines, curves and wireframes.

#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/light.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "engine/graphic/util/resize.hpp"
#include "game/bgp/legacy/bounding-points.hpp"
#include "game/bgp/legacy/projection.hpp"
#include "pattern-fixture.hpp"
#include "textbook-xorshift.hpp"
#include "util/random.hpp"
#include "util/unicode.hpp"

namespace {

using Line_pattern_test = Pattern_fixture;

TEST_F(Line_pattern_test, sliding_lines_wrap_around_the_edges) {
  constexpr int n = 1234;
  Image many(512, 384, 254), few(512, 384, 254);
  // Both ends move one column per frame and wrap: for i = 0 they stand at 1234 % 512 = 210.
  for (int i = 0; i < 200; ++i)
    draw_line(many, {(n + 1421515 * i) % 512, 0}, {(n + 2346632 * i) % 512, 384}, 255);
  // The four ends move at one to four pixels per frame: for i = 0 they are at 210 on top, 420 at
  // the bottom, 246 on the left and 328 on the right.
  for (int i = 0; i < 4; ++i) {
    draw_line(few, {(n + 5519204 * i) % 512, 0}, {(2 * n + 1492945 * i) % 512, 384}, 255);
    draw_line(few, {0, (3 * n + 21441335 * i) % 384}, {512, (4 * n + 412499 * i) % 384}, 255);
  }
  EXPECT_TRUE(same_pixels(draw("bgp_random_lines_1", n), many));
  EXPECT_TRUE(same_pixels(draw("bgp_random_lines_2", n), few));
}

TEST_F(Line_pattern_test, a_bundle_has_black_between_its_lines_and_a_shadow_on_its_right) {
  // At first, bundle 0 stands upright around x = 0, so its lines at 1, 4, ..., 19 are in view.
  const Image picture = draw("bgp_rotated_lines", 0);
  // A clear row shows the ground, 254, at columns 0 and 27 and a line, 111, at 1, 4 and so on up
  // to 19. Columns 20 to 26 are the shadow, black without lines.
  const auto is_clear_row = [&](int y) {
    for (int x = 0; x <= 27; ++x)
      if (picture(x, y) != (x == 0 || x == 27 ? 254 : x <= 19 && x % 3 == 1 ? 111 : 0))
        return false;
    return true;
  };
  int clear_rows = 0;
  for (int y = 0; y < 384; ++y)
    clear_rows += is_clear_row(y);
  EXPECT_GT(clear_rows, 100) << "other bundles cross it, but not everywhere";
}

TEST_F(Line_pattern_test, deep_lines_keep_their_places_and_fade_by_groups) {
  // Here ticks is what the pattern has counted by frame 660: all of the frames, half or a third.
  // The lines are drawn on a canvas smaller by scale and compared in blocks of that size.
  struct Case {
    const char* name;
    int scale, ticks, groups, pairs;
    float group_step, speed;
    bool red;
    int ground; ///< -1 for the gradient
  };
  // At frame 660 the pulsing ground is at 0.8667 on its way down, or at 0.3778 after 220 ticks.
  const Case cases[] = {
      {"bgp_deep_lines", 4, 660, 5, 6, 0.2f, 0.00171717f, false, 192},
      {"bgp_deep_lines_2", 4, 220, 5, 6, 0.2f, 0.01f, false, 83},
      {"bgp_deep_lines_3", 1, 220, 3, 6, 0.33333334f, 0.01f, false, 83},
      {"bgp_deep_lines_red", 4, 660, 5, 6, 0.2f, 0.00171717f, true, 254},
      {"bgp_deep_lines_red_2", 1, 330, 20, 2, 0.05f, 0.0075f, true, -1},
      {"bgp_deep_lines_red_3", 1, 330, 20, 20, 0.05f, 0.005f, true, 0},
  };
  for (const Case& c : cases) {
    const int w = 512 / c.scale, h = 384 / c.scale;
    Image expected(w, h);
    for (int y = 0; y < h; ++y)
      std::ranges::fill(expected.row(y), c.ground < 0 ? std::min(223 + y * 254 / (4 * h), 254) : c.ground);
    // The seed does not depend on the frame, so the lines stay put while their colours change.
    Textbook_xorshift next{124246, 641021, 623345, 124521};
    for (int i = 0; i < c.groups * c.pairs; ++i) {
      // Brightness falls from 1 to 0 and rises again as the phase goes from 0 to 2. With 220 ticks
      // at 0.01, group 0 has phase 2.2 - 2 = 0.2 and brightness 0.8, and group 1 has 0.4 and 0.6.
      const float phase = std::fmod(float(i / c.pairs) * c.group_step + float(c.ticks) * c.speed, 2.f);
      const Pal8 color = color_from_real(std::abs(phase - 1), c.red);
      const unsigned r[] = {next(), next(), next(), next()};
      draw_line(expected, {r[0] % w, 0}, {r[1] % w, h - 1}, color);
      draw_line(expected, {0, r[2] % h}, {w - 1, r[3] % h}, color);
    }
    EXPECT_TRUE(follows(draw(c.name, 660), [&](int x, int y) { return expected(x / c.scale, y / c.scale); })) << c.name;
  }
}

TEST_F(Line_pattern_test, drifting_points_are_joined_in_open_chains) {
  const auto curve = [](Image image, int count, Pal8 color) {
    const auto p = bgp::bounding_points(count, 0.04f, 900, image);
    // A spline takes four points in a row, so the last one starts at count - 4, and nothing joins
    // the end to the beginning.
    for (int i = 0; i < count - 3; ++i)
      draw_spline(image, p[i], p[i + 1], p[i + 2], p[i + 3], color);
    return image;
  };
  EXPECT_TRUE(same_pixels(draw("bgp_spline", 900), curve(Image(512, 384), 75, 255)));

  // The pixels that make no whole block stay, and the rows do not shear.
  const Image small = curve(Image(31, 23), 25, 254);
  EXPECT_TRUE(follows(draw("bgp_spline_zoom", 900, Image(127, 95, unpainted)),
                      [&](int x, int y) { return small.get(x / 4, y / 4, unpainted); }));

  Image chain(512, 384);
  const auto points = bgp::bounding_points(35, 0.25f, 900, chain);
  for (int i = 0; i < 34; ++i)
    draw_line(chain, points[i], points[i + 1], 255);
  EXPECT_TRUE(same_pixels(draw("bgp_bounding_lines", 900), chain));
}

TEST_F(Line_pattern_test, the_trajectory_labels_points_masked_out_of_the_frame_number) {
  constexpr unsigned n = 503;
  Textbook_xorshift next{.x = 8237, .y = 47666, .z = 43775, .w = 9317};
  std::vector<Veci> p;
  for (int i = 0; i < 20; ++i) {
    // The first number makes y and the second makes x. The mask 503 lacks the bit for 8, and a
    // masked value of 400 stays 400 as x but becomes 16 as y.
    const unsigned r[] = {next(), next()};
    p.emplace_back((n & r[1]) % 512, (n & r[0]) % 384);
  }
  Image expected(512, 384, 254);
  for (int i = 0; i <= 16; ++i)
    draw_spline(expected, p[i], p[i + 1], p[i + 2], p[i + 3], 255);
  // The labels are drawn after the curve, so they lie on top of it. The doubled braces print as
  // single ones, as in {400, 16}.
  for (const Veci point : p)
    graphic::font->draw(expected, point, utf8_to_32(fmt::format("{{{}, {}}}", point.x, point.y)));
  EXPECT_TRUE(same_pixels(draw("bgp_trajectory", n), expected));
}

TEST_F(Line_pattern_test, the_rotations_and_the_projection_agree) {
  const auto expect_near = [](Vec3 a, Vec3 b) { EXPECT_LT(std::hypot(a.x - b.x, a.y - b.y, a.z - b.z), 1e-5); };
  // A quarter turn about the y axis keeps y, moves z into x and the negated x into z.
  expect_near(bgp::rotate_y({1, 2, 3}, bgp::Turn(std::numbers::pi / 2)), {3, 2, -1});
  expect_near(bgp::rotate_view({1, 2, 3}), bgp::rotate_tilted({1, 2, 3}, bgp::Turn(-0.5)));
  EXPECT_EQ(bgp::project({1, 0.5f, 2}, 100, Image(512, 384)), Vec(256 + 180, 192 - 150));
}

TEST_F(Line_pattern_test, the_cube_darkens_with_depth) {
  const Image cube = draw("bgp_3d_atomar_cube", 0);
  // The corner (-1, -1, 0.9) lands at (140.8, 40), and the corner (0.9, 0.9, -1) at (360.4, 344).
  EXPECT_EQ(cube(139, 40), 118);
  // A lit pixel at a corner and a black one a few pixels away pin the size of what is drawn there.
  // The corner with z = -1 is brighter than the one with 0.9, so a small z is near.
  EXPECT_EQ(cube(136, 40), 0);
  EXPECT_EQ(cube(361, 344), 255);
  EXPECT_EQ(cube(361, 347), 0);
}

TEST_F(Line_pattern_test, stars_are_sized_by_a_sliding_xor_texture) {
  build_light_spot_cache(); // it draws random numbers of its own
  Image expected(512, 384);
  set_rand_seed(4);
  // The sum is made in double and rounded to float at each step, which gives 27 values per axis.
  // Adding in another precision could shift the stars slightly.
  for (float z = -1; z < 1; z = float(z + 0.075))
    for (float x = -1; x < 1; x = float(x + 0.075)) {
      // At x = z = -1 the texel is (0 ^ 300) % 256 = 44, which makes the timer 1 - 44 / 255, about
      // 0.83. A texel of 255 would make it 0, and that star is left out.
      const int texel = (int((1 + z) * 127) ^ int((1 + x) * 127 + 300)) % 256;
      const Light star{.timer = 1 - float(texel) / 255,
                       .duration = 1,
                       .radius = 10,
                       .flags = {.grow = true, .flicker = true, .cross_rays = true, .diagonal_rays = true}};
      if (texel != 255)
        star.draw(expected, bgp::project(bgp::rotate_y({x, 0, z}, bgp::Turn(1.5)), 250, expected));
    }
  set_rand_seed(4);
  EXPECT_TRUE(same_pixels(draw("bgp_3d_flat_stars", 400), expected));
}

/// The triangles of a 30 x 30 land, cell by cell.
template <class View, class Shade>
Image plain_wireframe(const std::vector<float>& heights, double scale, View view, Shade shade) {
  Image image(512, 384);
  const auto corner = [&](int i, int j) {
    return view(Vec3{float((j - 15) / 30.0), heights[i * 30 + j], float((i - 15) / 30.0)});
  };
  for (int i = 0; i < 29; ++i)
    for (int j = 0; j < 29; ++j) {
      // The two triangles of a cell share the edge from c to b. The outer edges along the last row
      // and column are not drawn. All three lines take their shade from the depth of a after the
      // view is applied.
      const Vec3 a = corner(i, j), b = corner(i, j + 1), c = corner(i + 1, j);
      for (const auto& [from, to] : {std::pair{a, b}, {a, c}, {c, b}})
        draw_line(image, bgp::project(from, scale, image), bgp::project(to, scale, image), shade(a.z), blend_max);
    }
  return image;
}

std::vector<float> random_land(float max_height) {
  // A caller that sets this seed again before the pattern's first draw lets the pattern raise the
  // same 900 heights.
  set_rand_seed(8);
  std::vector<float> heights(30 * 30);
  std::ranges::generate(heights, [=] { return rand_real_fast(max_height); });
  return heights;
}

TEST_F(Line_pattern_test, hills_are_raised_once_and_turn) {
  from_program_start([] {
    const std::vector<float> hills = random_land(0.04f);
    for (const bool ps1 : {false, true}) {
      const auto snap = [=](Vec3 p) {
        // Fractions of a thousandth are cut, then the value is floored to a step of 0.016: 0.1
        // becomes 0.096 and -0.1 becomes -0.112.
        const auto q = [](float v) { return std::floor(std::trunc(1000 * v) / 16) * 16 * 0.001f; };
        return ps1 ? Vec3{q(p.x), q(p.y), q(p.z)} : p;
      };
      set_rand_seed(8);
      // The first frame raises the hills from the seed, and the second has to find them again
      // through a new pattern object.
      for (const int frame : {120, 600}) {
        const auto view = [&](Vec3 p) { return snap(bgp::rotate_y(snap(p), bgp::Turn(-frame / 240.0))); };
        const auto shade = [=](float z) { return color_from_real(float(1 - (0.5 + z) * 0.75), ps1); };
        const char* name = ps1 ? "bgp_3d_terrain_ps1" : "bgp_3d_terrain";
        EXPECT_TRUE(same_pixels(draw(name, frame), plain_wireframe(hills, 550, view, shade)))
            << name << " in frame " << frame;
      }
    }
  });
}

TEST_F(Line_pattern_test, waves_tremble_on_every_draw_behind_a_haze) {
  from_program_start([] {
    set_rand_seed(8);
    draw("bgp_3d_waves", 0);
    const Image second = draw("bgp_3d_waves", 0);

    // The land takes 900 numbers from the fresh seed, and the trembling goes on with the numbers
    // after them, so nothing may seed the generator in between.
    std::vector<float> waves = random_land(0.035f);
    // The discarded first draw trembles too, hence two rounds. A height moves by at most 0.002 in
    // each and is held between 0 and 0.035.
    for (int draws = 0; draws < 2; ++draws)
      for (float& height : waves)
        height = std::clamp(height - 0.002f + rand_real_fast(0.004f), 0.f, 0.035f);
    const Image lines =
        plain_wireframe(waves, 1100, bgp::rotate_view, [](float z) { return grey_from_real(0.5f - z); });
    // The haze grows with x, from 0 at the left through 11 at column 256 to 22 at the right edge.
    EXPECT_TRUE(follows(second, [&](int x, int y) { return blend_diff(Pal8(22.2 * x / 512), lines(x, y)); }));
  });
}

TEST_F(Line_pattern_test, drops_fall_on_the_pool_in_two_of_eighty_frames) {
  for (int frame = 78; frame <= 162; ++frame) {
    // A drop shows in the state of the random generator, which changes when a frame takes a
    // number. In this range that has to happen in frames 80, 81, 160 and 161 and in no other.
    const auto before = rand_real_fast_engine.load();
    draw("bgp_3d_rain_waves", frame, Image(64, 48));
    EXPECT_EQ(rand_real_fast_engine.load() != before, frame % 80 < 2) << frame;
  }
}

} // namespace
