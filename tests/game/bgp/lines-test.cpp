// The patterns of lines, curves and wireframes.

#include "engine/graphic/util/insert.hpp"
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
  for (int i = 0; i < 200; ++i)
    draw_line(many, {(n + 1421515 * i) % 512, 0}, {(n + 2346632 * i) % 512, 384}, 255);
  for (int i = 0; i < 4; ++i) {
    draw_line(few, {(n + 5519204 * i) % 512, 0}, {(2 * n + 1492945 * i) % 512, 384}, 255);
    draw_line(few, {0, (3 * n + 21441335 * i) % 384}, {512, (4 * n + 412499 * i) % 384}, 255);
  }
  EXPECT_TRUE(same(draw("bgp_random_lines_1", n), many));
  EXPECT_TRUE(same(draw("bgp_random_lines_2", n), few));
}

TEST_F(Line_pattern_test, a_bundle_has_black_between_its_lines_and_a_shadow_on_its_right) {
  // At first, bundle 0 stands upright around x = 0, so its lines at 1, 4, ..., 19 are in view.
  const Image picture = draw("bgp_rotated_lines", 0);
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
    Textbook_xorshift next{124246, 641021, 623345, 124521};
    for (int i = 0; i < c.groups * c.pairs; ++i) {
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
    for (int i = 0; i < count - 3; ++i)
      draw_spline(image, p[i], p[i + 1], p[i + 2], p[i + 3], color);
    return image;
  };
  EXPECT_TRUE(same(draw("bgp_spline", 900), curve(Image(512, 384), 75, 255)));

  // The pixels that make no whole block stay, and the rows do not shear.
  const Image small = curve(Image(31, 23), 25, 254);
  EXPECT_TRUE(follows(draw("bgp_spline_zoom", 900, Image(127, 95, unpainted)),
                      [&](int x, int y) { return small.get(x / 4, y / 4, unpainted); }));

  Image chain(512, 384);
  const auto points = bgp::bounding_points(35, 0.25f, 900, chain);
  for (int i = 0; i < 34; ++i)
    draw_line(chain, points[i], points[i + 1], 255);
  EXPECT_TRUE(same(draw("bgp_bounding_lines", 900), chain));
}

TEST_F(Line_pattern_test, the_trajectory_labels_points_masked_out_of_the_frame_number) {
  constexpr unsigned n = 503;
  Textbook_xorshift next{.x = 8237, .y = 47666, .z = 43775, .w = 9317};
  std::vector<Veci> p;
  for (int i = 0; i < 20; ++i) {
    const unsigned r[] = {next(), next()};
    p.emplace_back((n & r[1]) % 512, (n & r[0]) % 384);
  }
  Image expected(512, 384, 254);
  for (int i = 0; i <= 16; ++i)
    draw_spline(expected, p[i], p[i + 1], p[i + 2], p[i + 3], 255);
  for (const Veci point : p)
    graphic::font->draw(expected, point, utf8_to_32(fmt::format("{{{}, {}}}", point.x, point.y)));
  EXPECT_TRUE(same(draw("bgp_trajectory", n), expected));
}

TEST_F(Line_pattern_test, the_rotations_and_the_projection_agree) {
  const auto expect_near = [](Vec3 a, Vec3 b) { EXPECT_LT(std::hypot(a.x - b.x, a.y - b.y, a.z - b.z), 1e-5); };
  expect_near(bgp::rotate_y({1, 2, 3}, bgp::Turn(std::numbers::pi / 2)), {3, 2, -1});
  expect_near(bgp::rotate_view({1, 2, 3}), bgp::rotate_tilted({1, 2, 3}, bgp::Turn(-0.5)));
  EXPECT_EQ(bgp::project({1, 0.5f, 2}, 100, Image(512, 384)), Vec(256 + 180, 192 - 150));
}

TEST_F(Line_pattern_test, the_cube_darkens_with_depth) {
  const Image cube = draw("bgp_3d_atomar_cube", 0);
  // The corner (-1, -1, 0.9) lands at (140.8, 40), and the corner (0.9, 0.9, -1) at (360.4, 344).
  EXPECT_EQ(cube(139, 40), 118);
  EXPECT_EQ(cube(136, 40), 0);
  EXPECT_EQ(cube(361, 344), 255);
  EXPECT_EQ(cube(361, 347), 0);
}

TEST_F(Line_pattern_test, hills_stay_while_waves_tremble_on) {
  for (const char* name : {"bgp_3d_terrain", "bgp_3d_terrain_ps1"}) {
    const Image first = draw(name, 100);
    EXPECT_FALSE(same(draw(name, 130), first)) << name;
    EXPECT_TRUE(same(draw(name, 100), first)) << name;
  }
  EXPECT_FALSE(same(draw("bgp_3d_waves", 100), draw("bgp_3d_waves", 100)));
}

TEST_F(Line_pattern_test, drops_fall_on_the_pool_in_two_of_eighty_frames) {
  for (int frame = 78; frame <= 162; ++frame) {
    const auto before = rand_real_fast_engine.load();
    draw("bgp_3d_rain_waves", frame, Image(64, 48));
    EXPECT_EQ(rand_real_fast_engine.load() != before, frame % 80 < 2) << frame;
  }
}

} // namespace
