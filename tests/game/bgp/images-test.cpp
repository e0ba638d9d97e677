// The patterns that work on whole pictures: stored ones, tiles and the frame before.

#include "core/graphic-settings.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/copy.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/pixel-ops.hpp"
#include "engine/graphic/util/resize.hpp"
#include "game/util/backdrop.hpp"
#include "game/util/resource-folder.hpp"
#include "pattern-fixture.hpp"
#include "util/random.hpp"
#include "util/scope-exit.hpp"

namespace {

class Image_pattern_test : public Pattern_fixture {
protected:
  static constexpr const char* tile_folder = "graphic/images/misc/bw tiles 4x4/";

  static const Image& stored(const Str& path) { return sprite_store.find(path)->image; }
  static const Image& tile(const char* name) { return stored(Str(tile_folder) + name + ".png"); }

  /// The sides through which the path of a maze cell leaves.
  static Str exits(const Image& maze, int cell) {
    // Cells are 11 pixels wide, 64 to a row: cell 65 starts at (11, 11), and its left side is
    // probed at (11, 16). The letters are added in the order L, U, R, D, so the expected names
    // have to be spelled that way.
    const int x = cell % 64 * 11, y = cell / 64 * 11;
    return Str(maze(x, y + 5) ? "L" : "") + (maze(x + 5, y) ? "U" : "") + (maze(x + 10, y + 5) ? "R" : "") +
           (maze(x + 5, y + 10) ? "D" : "");
  }
};

TEST_F(Image_pattern_test, pictures_are_copied_row_by_row_to_a_canvas_of_any_size) {
  for (const auto& [name, path] : {std::pair{"bgp_self_code", "graphic/images/misc/bgp_self_code.png"},
                                   {"bgp_self_code_2", "graphic/images/misc/Scene_dummy.png"},
                                   {"bgp_skyline", "graphic/images/loading screens/skyline.png"}}) {
    const Image& picture = stored(path);
    EXPECT_TRUE(same_pixels(draw(name, 0), picture)) << name;
    // This canvas cuts off the columns from 301 on and leaves its rows 384 to 399 unpainted.
    EXPECT_TRUE(follows(draw(name, 0, Image(301, 400, unpainted)), [&](int x, int y) {
      return picture.get(x, y, unpainted);
    })) << name;
  }
}

TEST_F(Image_pattern_test, feedback_lays_the_canvas_over_itself_shifted) {
  const Image start = test::random_image(40, 30);
  const auto check = [&](const char* name, blend_pf bf, auto next_shift) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
      set_rand_seed(seed);
      // The shift is worked out from the same seed that the pattern gets below, so both have to
      // take the same random numbers in the same order.
      const Vec shift = next_shift();
      Image expected = start;
      // Without a shift the canvas stays as it is; the xor of a picture with itself would turn it
      // black.
      if (shift != Vec{})
        insert(expected, start, shift, bf);
      set_rand_seed(seed);
      EXPECT_TRUE(same_pixels(draw(name, 200, start), expected)) << name << ", seed " << seed;
    }
  };
  // A span of 3 gives -1 to 1, and a span of 7 gives -3 to 3.
  const auto step = [](int span) { return static_cast<int>(rand_fast2_step() % span) - span / 2; };
  const Vec heading(std::cos(2.0), std::sin(2.0));
  check("bgp_copy_1", blend_diff, [&] { return Vec{step(3), step(3)}; });
  check("bgp_copy_2", blend_xor, [&] { return Vec{step(3), step(3)}; });
  check("bgp_copy_3", blend_past, [&] { return Vec{step(7), step(7)} + heading * 3; });
  check("bgp_copy_4", blend_past, [&] { return heading * rand_real_fast(4); });
}

TEST_F(Image_pattern_test, zooming_only_the_middle_equals_zooming_everything) {
  const Scope_exit restore([] { graphic::blur_mode = Blur_mode::automatic; });
  for (const Blur_mode mode : {Blur_mode::low, Blur_mode::high})
    for (const Veci size : {Veci(512, 384), {1, 1}, {5, 6}, {13, 15}, {16, 17}, {18, 19}, {101, 62}}) {
      graphic::blur_mode = mode;
      Image expected = test::random_image(size.x, size.y);
      const Image zoomed = draw("bgp_zoom_dst", 0, expected);
      Image whole = expected;
      // The whole picture is zoomed, blurred and darkened in this order, then laid so that the
      // centres meet: 1024 x 768 at (-256, -192) over 512 x 384. Odd sizes give half pixels, such
      // as -2.5 for a width of 5.
      zoom_x2(whole);
      blur_backdrop(whole);
      apply_table_sub_safe(whole, 48);
      insert(expected, whole, Vec(size) * -0.5f);
      EXPECT_TRUE(same_pixels(zoomed, expected)) << size.x << " x " << size.y;
    }
}

TEST_F(Image_pattern_test, the_first_maze_is_a_weave_of_seven_tiles) {
  const Str tiles[] = {"LR", "UD", "LURD", "LU", "UR", "RD", "LD"};
  for (const int frame : {284, 285 * 5}) {
    const Image maze = draw("bgp_labyrinth_1", frame, Image(710, 620, unpainted));
    // In frame 284 the factor frame / 285 is 0, so the tile is cell % 7. In the other frame it is
    // 5: cell 12 gives (1 * 5) ^ 12 = 9, and 9 % 7 = 2 is the crossing LURD.
    for (int cell = 0; cell < 3584; ++cell)
      ASSERT_EQ(exits(maze, cell), tiles[((cell % 11 * (frame / 285)) ^ cell) % 7]) << cell;
    EXPECT_EQ(maze(704, 0), unpainted);
  }
}

TEST_F(Image_pattern_test, the_second_maze_keeps_its_changes_across_pattern_objects) {
  from_program_start([] {
    const Str corners[] = {"LU", "UR", "RD", "LD"};
    std::vector<unsigned> cells;
    for (unsigned cell = 0; cell < 3584; ++cell)
      cells.push_back((cell + 1) % 11 % 4);
    set_rand_seed(3);
    // Two draws make 50 changes each. The corner is taken from the generator before the cell, and
    // swapping the two would break the match with the pattern.
    for (int change = 0; change < 2 * 50; ++change) {
      const unsigned corner = rand_uint(0, 3);
      cells[rand_uint(0, 3583)] = corner;
    }

    set_rand_seed(3);
    // The picture is dropped, but its 50 changes have to survive into the maze that the next
    // pattern object draws.
    draw("bgp_labyrinth_2", 0);
    const Image maze = draw("bgp_labyrinth_2", 0, Image(704, 616));
    for (int cell = 0; cell < 3584; ++cell)
      ASSERT_EQ(exits(maze, cell), corners[cells[cell]]) << cell;
  });
}

TEST_F(Image_pattern_test, mosaics_choose_their_tiles_by_rule_and_keep_their_rows_on_an_odd_canvas) {
  const Strs folder = get_res_files_in(tile_folder);
  ASSERT_EQ(folder.size(), 8U);

  // The generator starts 2, 4, 4, 2 modulo 8, and frame 40 adds one.
  constexpr int first_cells[] = {3, 5, 5, 3};
  EXPECT_TRUE(follows(draw("bgp_tiles_1", 40, Image(64, 16)),
                      [&](int x, int y) { return stored(folder[first_cells[x / 16]])(x / 4 % 4, y / 4); }));

  // Whole cells cover 128 x 64 pixels. Beyond them, whole blocks of four pixels turn black up to
  // 132 x 68, and the last three columns and two rows are left alone.
  EXPECT_TRUE(follows(draw("bgp_tiles_2", 13, Image(135, 70, unpainted)), [&](int x, int y) -> int {
    if (x >= 128 || y >= 64)
      return x >= 132 || y >= 68 ? unpainted : 0;
    return stored(folder[(y / 16 | (x / 16 + 3)) % 8])(x / 4 % 4, y / 4 % 4);
  }));

  const char* squares[] = {"black", "pixel", "cube small", "cube small 2", "cube", "white"};
  EXPECT_TRUE(follows(draw("bgp_tiles_3", 5000), [&](int x, int y) {
    const float row = float(y / 16) + 8000, column = float(x / 16), k = (1 - std::cos(2.f)) * 0.07f;
    // A negative wave counts as an unsigned 64-bit number when the remainder is taken, so -1 has
    // to give 3, here (-1 + 10) % 6. The 10 is 4 plus another 6 that keeps the sum positive.
    const auto wave = std::int64_t(std::tan((row - column) * k) * std::cos((row + column) * k) * 0.6f);
    // 2^64 is 4 modulo 6.
    const auto index = wave >= 0 ? wave % 6 : (wave % 6 + 10) % 6;
    return blend_max(tile(squares[index])(x / 4 % 4, y / 4 % 4), unpainted - 20);
  }));

  const char* rounds[] = {"black", "pixel", "cube small", "circle", "circle filled"};
  EXPECT_TRUE(follows(draw("bgp_tiles_4", 100, Image(515, 384, unpainted)), [&](int x, int y) -> int {
    // Cell (0, 0) gives 6 / 4 = 1, the pixel, and column 2 of the same row gives 8 / 4 = 2, the
    // small cube. The last three columns hold no cell but are still darkened to 37.
    const char* name = rounds[(((y / 32) ^ (x / 32)) + 6) / 4 % 5];
    return x < 512 ? blend_max(tile(name)(x / 8 % 4, y / 8 % 4), unpainted - 40) : unpainted - 40;
  }));
}

TEST_F(Image_pattern_test, corruption_flips_one_pixel_of_one_tile_for_good) {
  from_program_start([] {
    // Frame 7 picks column 0, row 1 of tile 8, which lies in 195 cells, the first being the 57th.
    const Image once = draw("bgp_tile_corruption", 7);
    // Cell index 56 starts at x = 448. Tile pixels are drawn twice as large, so row 1 begins at y
    // = 2.
    EXPECT_TRUE(same_pixels(cut(once, 56 * 8, 2, 2, 2), Image(2, 2, 255)));
    EXPECT_EQ(std::count(once.pixels().begin(), once.pixels().end(), 255), 195 * 4);
    // The same frame picks the same pixel, so a second flip, made through a new pattern object,
    // turns it black again.
    EXPECT_TRUE(same_pixels(draw("bgp_tile_corruption", 7), Image(512, 384)));
  });
}

} // namespace
