/*
 * Checks scaling and turning of palette images against slow per-pixel formulas and small pictures
 * written out as text. References are built with `image_by`, which asks a lambda for the value at
 * each position, often from a random source image. Functions that take a sprite get one from
 * `opaque`, whose mask covers the whole image. The rotation tests also follow the offset that
 * `rotate_smooth` changes, since picture and offset together decide where the sprite ends up.
 */
#include "engine/graphic/util/resize.hpp"

#include "engine/graphic/util/rotation.hpp"
#include "support/expect.hpp"
#include "support/pictures.hpp"

namespace {

// Blends the four pixels around a point by lightness, not by palette number, first along x and
// then along y, and turns the result into a grey. The fraction of the position is the weight: at x
// = 1.25 the result is three quarters column 1 and one quarter column 2.
Pal8 plain_bilinear(const Image& src, Vec at) {
  const Vec cell = floor_vec(at);
  const auto lightness = [&](int right, int down) {
    // Uses the checked read, since the right and lower neighbours can lie outside: at width 50 the
    // last pixel samples x = 20.58 and asks for column 21 of a source with columns 0 to 20.
    return pal8_lightness[src.get(static_cast<int>(cell.x) + right, static_cast<int>(cell.y) + down)];
  };
  const auto lerp = [](float a, float b, float t) { return a + t * (b - a); };
  const Vec t = at - cell;
  return grey_from_real(
      lerp(lerp(lightness(0, 0), lightness(1, 0), t.x), lerp(lightness(0, 1), lightness(1, 1), t.x), t.y));
}

Sprite opaque(const Image& image) {
  return {image, Image(image.width(), image.height(), mask_opaque)};
}

} // namespace

TEST(Resize, EqualsThePlainSampling) {
  const Image source = test::random_image(21, 13);
  for (const auto& [w, h] : {std::pair{1, 1}, {7, 5}, {42, 13}, {50, 61}}) {
    // Positions are scaled from the pixel's corner, with no half-pixel shift. At width 42 the
    // scale is 0.5, so column 3 samples 1.5: the neighbour version takes column 1, the bilinear
    // one the middle between columns 1 and 2.
    const auto at = [scale = Vec(21.f / static_cast<float>(w), 13.f / static_cast<float>(h))](float x, float y) {
      return Vec(x * scale.x, y * scale.y);
    };
    EXPECT_TRUE(same_pixels(resize_neighbor(source, w, h), image_by(w, h, [&](int x, int y) {
                              return source(static_cast<int>(at(x, y).x), static_cast<int>(at(x, y).y));
                            })));
    EXPECT_TRUE(same_pixels(resize_bilinear(source, w, h),
                            image_by(w, h, [&](int x, int y) { return plain_bilinear(source, at(x, y)); })));
  }
}

TEST(Resize, SameSizeIsACopyAndNoSizeIsEmpty) {
  const Image source(3, 2, pal8::red_end);
  using Resizer = Image (*)(const Image&, int, int);
  for (const Resizer resize : {Resizer{resize_neighbor}, Resizer{resize_bilinear}}) {
    EXPECT_EQ(resize(source, 3, 2), source);
    EXPECT_TRUE(resize(source, 0, 2).empty());
    EXPECT_TRUE(resize(source, 2, -1).empty());
    EXPECT_TRUE(resize(Image(), 3, 2).empty());
  }
}

TEST(Resize, ZoomMakesBlocks) {
  const Image source = test::random_image(19, 3);
  for (const auto& row : {std::pair{2, &zoom_x2}, {4, zoom_x4}, {8, zoom_x8}}) {
    const int factor = row.first;
    Image image = source;
    row.second(image);
    EXPECT_TRUE(same_pixels(
        image, image_by(19 * factor, 3 * factor, [&](int x, int y) { return source(x / factor, y / factor); })));
  }
  // Eight times 3000 is 24000 columns. The refused zoom leaves the image empty and does not keep
  // the old picture.
  Image too_wide(3000, 1);
  zoom_x8(too_wide);
  EXPECT_TRUE(too_wide.empty());
}

TEST(Resize, TriplingSmoothsADiagonal) {
  // Plain tripling would make the 2 a full 3 x 3 block. Here the three samples of its corner that
  // faces the 1s turn into 1.
  const Sprite large = pixel_upscale_x3(opaque(image_of({{1, 1}, {1, 2}})));
  EXPECT_EQ(sketch(large.image), (Strs{"111111", "111111", "111111", "111112", "111122", "111222"}));
  EXPECT_EQ(large.mask, Image(6, 6, mask_opaque));

  // The rules treat all four corners alike.
  const Image source = image_by(9, 9, [noise = test::random_image(9, 9)](int x, int y) { return noise(x, y) % 2; });
  EXPECT_TRUE(same_pixels(pixel_upscale_x3(opaque(rotate_90(source))).image,
                          rotate_90(pixel_upscale_x3(opaque(source)).image)));
}

TEST(Resize, DownscaleReducesTheSamplesAroundEachBlocksCorner) {
  using enum Color_get_pattern;
  using enum Color_compute;
  const struct {
    Color_get_pattern pattern;
    Color_compute compute;
    std::vector<Bytes> around;
    Pal8 expected;
  } cases[] = {
      {cross, most_common, {{9, 1, 9}, {2, 3, 2}, {9, 3, 9}}, 2},
      {box, most_common, {{9, 1, 9}, {2, 3, 2}, {9, 3, 9}}, 9},
      {cross, max, {{255, 222, 0}, {2, 223, 2}, {0, 3, 0}}, 223},
      {cross, min, {{0, 5, 0}, {6, 7, 4}, {0, 8, 0}}, 4},
      {cross, average, {{254, 0, 9}, {0, 0, 0}, {9, 255, 9}}, 44},
      {cross, average, {{0, 223, 0}, {0, 0, 0}, {0, 111, 0}}, 248},
  };
  for (const auto& row : cases) {
    const Image around = image_of(row.around);
    // Puts the middle of the 3 x 3 pattern at (3, 3), the first pixel of block (1, 1), so
    // `result(1, 1)` depends on exactly these samples. The cross leaves out the pattern's corners.
    // The source's last column and last row fill no block, hence a result of 3 x 2.
    const Image source = image_by(10, 7, [&](int x, int y) { return around.get(x - 2, y - 2); });
    const Image result = pixel_downscale_x3(source, row.pattern, row.compute);
    ASSERT_EQ(Vec(result.width(), result.height()), Vec(3, 2));
    EXPECT_EQ(result(1, 1), row.expected) << "row " << &row - cases;
  }
  EXPECT_THROW(pixel_downscale_x3(Image(3, 3), Color_get_pattern{2}, min), std::out_of_range);
  EXPECT_THROW(pixel_downscale_x3(Image(3, 3), box, Color_compute{4}), std::out_of_range);
}

TEST(Rotation, QuarterTurnsGoClockwise) {
  const Image source = image_of({{1, 2, 3}, {4, 5, 6}});
  const Strs turned[] = {{"123", "456"}, {"41", "52", "63"}, {"654", "321"}, {"36", "25", "14"}};
  // Counts past 3 wrap around, so five turns equal one.
  for (unsigned times = 0; times < 8; ++times)
    EXPECT_EQ(sketch(rotate_90(source, times)), turned[times % 4]);
  EXPECT_TRUE(has_text(log_of([] { rotate_90(Sprite()); }), "WARNING: rotate_90 src is empty"));
}

TEST(Rotation, FreeTurnKeepsWhatTheSourceDoesNotReach) {
  Sprite dst(Image(3, 3, 9), Image(3, 3, mask_transparent));
  rotate(opaque(image_of({{1, 2, 3}})), dst, {1.5, 0.5}, {1, 1}, 90);
  // The row 1, 2, 3 stands on end in the middle column with 1 on top. The side columns keep their
  // 9 and stay transparent.
  EXPECT_EQ(sketch(dst.image), (Strs{"919", "929", "939"}));
  EXPECT_EQ(sketch(dst.mask), Strs(3, "#.#"));
}

TEST(Rotation, SmoothTurnSwingsTheOffsetAroundTheOrigin) {
  // A 12 x 4 bar whose middle lies 20 pixels right of the origin.
  const Sprite bar = opaque(Image(12, 4, 7));
  // With y pointing down, 90 degrees take the middle from (20, 0) to (0, 20). At -45 degrees both
  // coordinates are 20 * 0.707 = 14.1 in size, and the box measures (12 + 4) * 0.707 = 11.3 each
  // way.
  const struct {
    real degrees;
    Vec middle;
    Vec size;
  } cases[] = {{0, {20, 0}, {12, 4}}, {90, {0, 20}, {4, 12}}, {180, {-20, 0}, {12, 4}}, {-45, {14.1, -14.1}, {11, 11}}};
  for (const auto& row : cases) {
    // The corner that puts the bar's middle at (20, 0): 14 + 6 and -2 + 2. The call replaces it
    // with the corner of the turned picture.
    Vec offset(14, -2);
    const Sprite turned =
        rotate_smooth(bar, offset, {}, Color_get_pattern::cross, Color_compute::most_common, row.degrees);
    EXPECT_LE(length(offset + center_point(turned) - row.middle), 1) << row.degrees;
    EXPECT_LE(length(Vec(turned.width(), turned.height()) - row.size), 1.5) << row.degrees;
  }
}

TEST(Rotation, SmoothQuarterTurnAboutAPivotIsExact) {
  // Tripled, the sprite turns in a square of 39, whose corner swings to (-5.5, -7.5). The pivot pushes the picture to
  // columns 5..34 and rows 2..31, so the trim cuts (2, 1) off and every sample hits the middle of a source pixel.
  const Image source = image_by(10, 10, [](int x, int y) { return x + 10 * y; });
  Vec offset(-5, -5);
  const Sprite turned =
      rotate_smooth(opaque(source), offset, {3, 0}, Color_get_pattern::cross, Color_compute::most_common, 90);
  // The source pixels hold the distinct values 0 to 99, so a single misplaced one would show.
  EXPECT_TRUE(same_pixels(turned.image, rotate_90(source)));
  // The swung corner plus the trim: -5.5 + 2 and -7.5 + 1.
  EXPECT_LT(length(offset - Vec(-3.5, -6.5)), 1e-5);
}
