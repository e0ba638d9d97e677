// The blurs, dithers and noise against plain versions that work pixel by pixel.

#include <set>

#include "engine/graphic/util/blend.hpp"
#include "engine/graphic/util/blur.hpp"
#include "engine/graphic/util/dither.hpp"
#include "engine/graphic/util/noise.hpp"
#include "engine/graphic/util/pixel-ops.hpp"
#include "support/pictures.hpp"
#include "util/error.hpp"

namespace {

/// Checks that `filter(image)` makes each pixel `plain(source, x, y)`, at sizes around the vector widths.
template <class Filter, class Plain>
void check_filter(Filter filter, Plain plain) {
  for (const auto& [width, height] : {std::pair{1, 1}, {3, 20}, {11, 2}, {12, 3}, {32, 4}, {47, 19}, {131, 35}}) {
    const Image source = test::random_image(width, height);
    // The filter runs in place on a copy, so the plain version still reads unfiltered neighbours
    // from the source.
    Image image = source;
    filter(image);
    EXPECT_TRUE(same_pixels(image, image_by(width, height, [&](int x, int y) { return plain(source, x, y); })));
  }
}

Pal8 plain_radial_blur(const Image& src, int x, int y) {
  // The weights form a cone that falls to 0 at a distance of 5.5. Its tip is at (5.5, 5.5),
  // between cells, so cells 5 and 6 on both axes share the largest weight and the blur leans half
  // a pixel to the right and down. It is built once, on the first call.
  static const auto kernel = [] {
    std::array<float, 121> weights{};
    float total = 0;
    for (int i = 0; i < 121; ++i) {
      const Vec from_tip = Vec(5.5, 5.5) - Vec(i % 11, i / 11);
      total += weights[i] = 1 - std::min(length(from_tip) / 5.5f, 1.f);
    }
    // Dividing by the total makes the weights add up to 1, so an evenly lit area keeps its
    // lightness.
    for (float& weight : weights)
      weight /= total;
    return weights;
  }();
  float sum = 0;
  for (int i = 0; i < 121; ++i) {
    const Pal8 pixel = src.get_mirror(x - 5 + i % 11, y - 5 + i / 11);
    // A red pixel counts for a third of its lightness, and the result is written as a grey, so no
    // red survives the blur.
    sum += kernel[i] * (pal8_lightness[pixel] / (is_red(pixel) ? 3.f : 1.f));
  }
  return grey_from_real(sum);
}

int plain_horizontal_blur(const Image& src, int x, int y) {
  // Rows narrower than 12 pixels are only turned to grey, not blurred.
  if (src.width() < 12)
    return to_grey(src(x, y));
  int sum = 0;
  // The window of 11 pixels is pushed inwards at the edges instead of being mirrored, so columns 0
  // to 5 all get the same mean.
  for (int i = -5; i <= 5; ++i)
    sum += to_grey(src(std::clamp(x, 5, src.width() - 6) + i, y));
  return sum / 11;
}

float plain_noise(Vec at) {
  const Vec cell = floor_vec(at);
  // Gives the value at a corner of the cell. The products are unsigned so that negative and very
  // large cells wrap instead of overflowing a signed int. The remainder is taken before abs and
  // lies within 9999 of zero, which maps to -1 up to 0.9998. Cell (0, 0) gives 124534 % 10000 =
  // 4534, hence 4534 * 0.0002 - 1 = -0.0932.
  const auto value = [&](int right, int down) {
    const auto column = static_cast<std::uint32_t>(static_cast<int>(cell.x) + right) * 125245;
    const auto row = static_cast<std::uint32_t>(static_cast<int>(cell.y) + down) * 142124;
    return static_cast<float>(std::abs(static_cast<int>((row ^ column) + 124534) % 10000)) * 0.0002f - 1;
  };
  // The cosine turns the position inside the cell into a weight with flat ends: 0 at the near
  // corner, 0.5 in the middle, nearly 1 at the far one. The corners are then mixed along x and y.
  const float a = (1 - std::cos((at.x - cell.x) * 3.1415927f)) / 2;
  const float b = (1 - std::cos((at.y - cell.y) * 3.1415927f)) / 2;
  return (value(0, 0) * (1 - a) + value(1, 0) * a) * (1 - b) + (value(0, 1) * (1 - a) + value(1, 1) * a) * b;
}

float threshold_at(int x, int y) {
  // Masking with 15 repeats the 16 x 16 matrix and works for negative coordinates too: -3 & 15 is
  // 13.
  return dither_thresholds[(y & 15) * 16 + (x & 15)];
}

} // namespace

TEST(Blur, RadialEqualsThePlainSum) {
  check_filter([](Image& image) { blur_radial(image, image); }, plain_radial_blur);

  // Large enough for threads, and white at the top, where the sums come closest to 1.
  Image source = test::random_image(512, 512);
  std::fill_n(source.data(), 512 * 20, pal8::white);
  Image blurred;
  // Unlike the runs above, the target is a separate image that starts empty, so the blur has to
  // size it.
  blur_radial(blurred, source);
  EXPECT_TRUE(same_pixels(blurred, image_by(512, 512, [&](int x, int y) { return plain_radial_blur(source, x, y); })));
}

TEST(Blur, HorizontalEqualsThePlainSum) {
  check_filter([](Image& image) { hblur_grey(image, image); }, plain_horizontal_blur);
}

TEST(Dither, MatrixHoldsEveryThresholdOnce) {
  const Bytes first_row{255, 63, 207, 15, 243, 51, 195, 3, 252, 60, 204, 12, 240, 48, 192, 0};
  for (int x = 0; x < 16; ++x)
    EXPECT_NEAR(threshold_at(x, 0), (first_row[x] - 128) / 256.0, 1e-6);
  // (255 - 128) / 256 is 0.49609375; the table holds it rounded to six decimals, hence the
  // tolerance in the other comparisons.
  EXPECT_EQ(threshold_at(0, 0), 0.496094f);
  EXPECT_EQ(threshold_at(1, 0), -0.253906f);
  EXPECT_NEAR(threshold_at(0, 1), (127 - 128) / 256.0, 1e-6);
  EXPECT_EQ(std::set(dither_thresholds.begin(), dither_thresholds.end()).size(), 256U);
}

TEST(Dither, OrderedEqualsThePlainRule) {
  for (const int offset : {0, 5, 31, -3})
    check_filter([=](Image& image) { dither_ordered(image, offset); },
                 [=](const Image& src, int x, int y) {
                   const int level =
                       static_cast<int>(4 * pal8_lightness[src(x, y)] + threshold_at(x + offset, y + offset));
                   return is_red(src(x, y)) ? (level > 0 ? 254 : 223) : std::array{0, 55, 111, 166, 255}.at(level);
                 });
}

TEST(Dither, TwoToneEqualsThePlainRule) {
  for (const float amount : {0.f, 1.f, -0.4f, 3.f, std::numeric_limits<float>::quiet_NaN()})
    check_filter(
        [=](Image& image) {
          dither_two_tone(image, {1, 2, 3, 4}, amount);
        },
        [=](const Image& src, int x, int y) {
          // The tones are ordered dark grey, light grey, dark red, light red. A NaN amount makes
          // the comparison false, so each pixel then gets the dark tone of its kind.
          return 1 + 2 * is_red(src(x, y)) + (threshold_at(x, y) * amount + pal8_lightness[src(x, y)] >= 0.5f);
        });
}

TEST(Noise, EqualsThePlainOctaves) {
  for (const Vec offset : {Vec(), Vec(-13.5, 90000)})
    check_filter([=](Image& image) { fill_noise(image, offset, 0.4f); },
                 [=](const Image& src, int x, int y) {
                   float sum = 0;
                   // Five octaves with 3, 9, 27, 81 and 243 cells along the shorter side are added
                   // with equal weight. The sum is then shifted from a range around 0 to one
                   // around 0.5.
                   for (int cells = 3; cells <= 243; cells *= 3)
                     sum += 0.4f * plain_noise((Vec(x, y) + offset) *
                                               (static_cast<float>(cells) /
                                                static_cast<float>(std::min(src.width(), src.height()))));
                   return grey_from_real((sum + 1) * 0.5f);
                 });
}

TEST(Noise, OctaveDividesTheCoordinatesAndAddsToTheSums) {
  std::vector<float> sums(6, 1);
  noise_octave(sums, Image(3, 2), {4, 5}, 0.3f, 0.5f, 2);
  // Entry 5 is pixel (2, 1). Its coordinates are divided by 2 before the offset is added: (1 + 4,
  // 0.5 + 5) = (5, 5.5).
  EXPECT_EQ(sums[5], 1 + 0.5f * plain_noise(Vec(5, 5.5) * 0.3f));
  // Nine pixels do not fit the six sums, which must be refused.
  EXPECT_THROW(noise_octave(sums, Image(3, 3), {}, 1, 1), kvt::Error);
}

TEST(Pixel_ops, MapsReachEveryPixel) {
  test::init_engine();
  check_filter([](Image& image) { apply_table_sub_safe(image, 40); },
               [](const Image& src, int x, int y) { return blend_sub_safe(40, src(x, y)); });
  check_filter(apply_table_inv_safe, [](const Image& src, int x, int y) { return table_inv_safe[src(x, y)]; });
}

TEST(Pixel_ops, GreyAndContrast) {
  const Image source = image_of({{0, 111, 150, 222, 223, 224, 254, 255}});
  EXPECT_TRUE(same_pixels(to_grey(source), image_of({{0, 111, 150, 222, 0, 2, 66, 222}})));

  // Greys move away from or towards 111: with 0.9, index 150 becomes 111 + 39 * 0.9 = 146.1 and is
  // cut to 146. With 2.5, index 0 is clamped at 0 and 222 ends up as 255.
  const std::pair<float, Bytes> cases[] = {
      {0, {111, 111, 111, 111, 254, 254, 254, 111}},
      {0.9f, {11, 111, 146, 210, 235, 243, 254, 210}},
      {2.5f, {0, 111, 208, 255, 223, 223, 254, 255}},
  };
  for (const auto& [factor, expected] : cases) {
    Image image = source;
    contrast(image, factor);
    EXPECT_TRUE(same_pixels(image, image_of({expected}))) << factor;
  }
}

TEST(Filters, EmptyImagesAreLeftAlone) {
  Image empty, kept(2, 2, 5);
  // An empty source must leave the target as it was, neither cleared nor resized.
  blur_radial(kept, empty);
  hblur_grey(kept, empty);
  dither_ordered(empty);
  dither_two_tone(empty, stark_two_tone, 1);
  fill_noise(empty, {}, 1);
  contrast(empty, 2);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(kept, Image(2, 2, 5));
}
