// The patterns that compute every pixel, against their plain formulas.

#include "core/timing.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/dither.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/noise.hpp"
#include "pattern-fixture.hpp"
#include "textbook-xorshift.hpp"
#include "util/random.hpp"

namespace {

using Field_pattern_test = Pattern_fixture;

constexpr int width = 203;
constexpr int height = 150;

Image blank() {
  return {width, height};
}

template <class Rule>
Image painted(Rule rule) {
  return image_by(width, height, [&](int x, int y) { return rule(float(x), float(y)); });
}

Image two_toned(Image image) {
  dither_two_tone(image, {0, 255, 0, 254}, 1);
  return image;
}

Image reddened(Image image) {
  for (Pal8& pixel : image.pixels())
    pixel = red_from_real(pal8_lightness[pixel]);
  return image;
}

TEST_F(Field_pattern_test, bands_and_weaves_follow_their_formulas) {
  // The shift of the bands is negative at 4000, where the remainder keeps its sign and no band is left; the weave's
  // scroll passes a power of two at 900.
  for (const int n : {0, 77, 900, 3141, 4000, 20'000'000}) {
    SCOPED_TRACE(n);
    // Positions are cut into stripes 40 wide whose upper half is lit: 70 leaves 30 and is lit, 50
    // leaves 10 and is black. At frame 4000 the angle a is 2, and cos(2) * 100000 is about -41615,
    // too low for y or x + y to lift above zero.
    const auto band = [](float place, float angle, float x, bool red) {
      const float position = place + std::cos(angle) * 100000;
      return std::fmod(position, 40.f) > 20 ? color_from_real(x * (1.f / width), red) : Pal8{0};
    };
    const float a = std::fmod(float(n) * 0.0005f, 1000.f);
    EXPECT_TRUE(same_pixels(draw("bgp_fast_lines", n, Image(width, height, unpainted)),
                            painted([&](float x, float y) { return blend_avr(band(y, a, x, false), unpainted); })));
    EXPECT_TRUE(same_pixels(draw("bgp_fast_lines_red", n, Image(width, height, unpainted)),
                            painted([&](float x, float y) { return band(x + y, a, x, true); })));
    // The division is on integers, so these bands move in every second frame and start over after
    // 4000 frames.
    const float p = float(n / 2 % 2000) * 0.0005f;
    EXPECT_TRUE(same_pixels(draw("bgp_dither_wave_2", n, blank()),
                            two_toned(painted([&](float x, float y) { return band(x * y, p, x, false); }))));

    const float g = float(n) * 1.0666667f;
    const float k = (1 - std::cos(g * 0.0005f)) * 0.07f;
    // The remainder keeps its sign, so a value such as -3 wraps to 253 when it is stored as a
    // pixel.
    const Image weave = painted([&](float x, float y) {
      return int(std::fmod(std::tan((y + g - x) * k) * std::cos((y + g + x) * k) * 51, 255.f));
    });
    EXPECT_TRUE(same_pixels(draw("bgp_dither_wave", n, blank()), two_toned(weave)));
  }
}

TEST_F(Field_pattern_test, liquids_follow_their_formulas) {
  const auto squeezed = [](float t) { return grey_from_real(t / (std::abs(t) + 1)); };
  for (const int n : {0, 130, 2345}) {
    const auto flow = [&](float x, float y) {
      const float g = y + float(2 * n);
      // At frame 0 in the top left corner this is (1 - 1 + 1 * 0.5) * 0.5 = 0.25, squeezed to 0.25
      // / 1.25 = 0.2.
      return squeezed((1 - (std::sin(0.008333334f * g) + std::cos(0.01f * g)) +
                       (std::cos((g + x) * 0.0125f) + std::sin((x - g) * 0.007142857f)) * 0.5f) *
                      0.5f);
    };
    // Dithering works on the greys, so it has to come before the picture is turned red.
    Image dithered = painted(flow);
    dither_ordered(dithered);
    EXPECT_TRUE(same_pixels(draw("bgp_liquid", n, blank()), reddened(dithered))) << n;

    const Image mixed = painted([&](float x, float y) {
      const float l = y + float(3 * n), j = float(3 * n) - y;
      const Pal8 alpha = squeezed((std::cos(0.006666667f * l) + std::sin(0.008333334f * l) +
                                   0.5f * std::sin((l + x) * 0.01f) - std::cos((j + x) * 0.02f) * 0.33333334f) *
                                  3);
      // The index packs alpha, the flow colour and the inverse of that colour into one byte each,
      // so a pixel is a mix of its own grey and its negative.
      return table_blend_alpha[alpha << 16 | flow(x, y) << 8 | table_inv_safe[flow(x, y)]];
    });
    EXPECT_TRUE(same_pixels(draw("bgp_liquid_gray", n, blank()), mixed)) << n;
  }
}

TEST_F(Field_pattern_test, gradients_pulse_and_the_second_dither_crawls) {
  // (sin(0.9) + 1) / 2 is grey 197.
  Image gradient = painted([](float, float y) { return blend_alpha(197, 0, int(255.f / height * y)); });
  EXPECT_TRUE(same_pixels(draw("bgp_red_gradient", 100, blank()), reddened(two_toned(gradient))));

  // The second pattern takes its dither phase from the global count of drawn frames, not from its
  // own frame 201, so the count is pinned to 21 here and put back afterwards.
  const auto frames_drawn = std::exchange(graphic::frame_count, 21);
  dither_ordered(gradient, 21);
  EXPECT_TRUE(same_pixels(draw("bgp_red_gradient_2", 201, blank()), reddened(gradient)));
  graphic::frame_count = frames_drawn;
}

TEST_F(Field_pattern_test, one_flash_in_four_is_red) {
  set_rand_seed(5);
  int reds = 0;
  for (int i = 0; i < 2000; ++i)
    reds += is_red(draw("bgp_epilepsy", 0, Image(1, 1))[0]);
  // The standard deviation of 2000 draws at one in four is about 19, so the tolerance is some four
  // times that. The seed makes the count repeatable.
  EXPECT_NEAR(reds, 500, 80);
}

TEST_F(Field_pattern_test, static_and_clouds_depend_on_the_frame_number_alone) {
  constexpr int n = 600;
  Textbook_xorshift next{n ^ 124246, n ^ 641021, n ^ 623345, n ^ 124521};
  // The check asks for the pixels row by row, once each, which is the order in which the pattern
  // has to take its random numbers.
  EXPECT_TRUE(follows(draw("bgp_noise", n), [&](int, int) { return grey_from_real(pal8_lightness[next() % 256]); }));

  Image far = blank(), near = blank();
  fill_noise(far, {200, 150}, 0.333f);
  EXPECT_TRUE(same_pixels(draw("bgp_perlin_noise", n, blank()), far));

  fill_noise(far, {100, -120}, 0.1f);
  std::vector<float> sums(width * height);
  // Five octaves are summed: 2, 8, 32, 128 and 512 cells over the height.
  for (float cells = 2; cells <= 512; cells *= 4)
    noise_octave(sums, near, {100, -120}, cells / height, 0.3f, 2);
  noise_to_grey(near, sums);
  EXPECT_TRUE(follows(draw("bgp_3d_sky", n, blank()),
                      [&](int x, int y) { return blend_sub_safe(70, blend_max(near(x, y), far(x, y))); }));
}

TEST_F(Field_pattern_test, columns_are_raised_every_200_frames_and_shown_clipped_in_between) {
  constexpr unsigned n = 400;
  Textbook_xorshift next{n + 3735928562U, n + 305414947U, n + 497562U, n + 2853288738U};
  // One stream feeds everything in a fixed order: its first number picks the sprite, 20,000 more
  // set the heights, and one per pixel makes the grain. An extra call anywhere would shift all
  // that follows.
  const auto column = sprite_store.find(fmt::format("graphic/images/misc/columns/{}.png", next() % 5));
  ASSERT_TRUE(column);
  Image shade(column->width(), column->height());
  for (int y = 0; y < shade.height(); ++y)
    std::ranges::fill(shade.row(y), int(float(y) / float(shade.height()) * 0.6f * 222));
  std::vector<float> heights(100 * 100);
  for (float& h : heights) {
    // A braced list evaluates its calls from left to right; two calls inside one expression could
    // run in either order. The heights come out between about -60 and 5.
    const unsigned r[] = {next(), next()};
    h = float(r[0] % 10000) * 0.0005f - float(r[1] % 10000) * 0.006f;
  }
  const Image canvas(700, 600); // large enough to show the edges of the field
  Image expected = canvas;
  // Columns go from back to front: the first has its base at (244, -246) and the last at (244,
  // 546), so nearer ones cover those behind.
  for (int e = 0; e < 100; ++e)
    for (int f = 99; f >= 0; --f) {
      const Vec base((e + f) * 6 - 350, e * 4 + 150 - f * 4);
      insert(expected, *column, {base.x, base.y - heights[e * 100 + 99 - f]});
      insert(expected, shade, base, blend_sub_safe);
    }
  // The amount taken off is 88 to 115 in the top row and shrinks to between 0 and about 27 in the
  // bottom row.
  for (int y = 0; y < 600; ++y)
    for (Pal8& p : expected.row(y))
      p = blend_sub_safe(Pal8((float(next() % 10000) * 1.212e-5f + (1 - float(y) / 600) * 0.4f) * 222), p);

  from_program_start([&] {
    EXPECT_TRUE(same_pixels(draw("bgp_nano_columns", n, canvas), expected));
    // Frame 599 still belongs to the field raised at 400. This canvas is narrower and taller, so
    // it shows the left 50 columns, and its rows 600 to 699 keep their grey.
    EXPECT_TRUE(follows(draw("bgp_nano_columns", n + 199, Image(50, 700, unpainted)),
                        [&](int x, int y) { return expected.get(x, y, unpainted); }));
    EXPECT_FALSE(same_pixels(draw("bgp_nano_columns", n + 200, canvas), expected));
  });
}

} // namespace
