/*
 * Checks the conversions between palette indices and colours, the loading of a palette from a
 * picture, and the colour sums made from it. Indices 0 to 222 act as the grey ramp and those from
 * 223 to 254 as the red one. Loading errors are compared by their full text, so a changed message
 * breaks these tests.
 */
#include "engine/graphic/image/palette.hpp"

#include "core/resources.hpp"
#include "support/engine.hpp"
#include "support/expect.hpp"
#include "support/paths.hpp"
#include "util/file/file.hpp"

namespace {

/// A picture whose pixel number i is (i, 1, 2), fully transparent.
File counting_picture(int width, int height) {
  Bytes rgba;
  for (int i = 0; i < width * height; ++i)
    rgba.insert(rgba.end(), {static_cast<std::uint8_t>(i), 1, 2, 0});
  return {"p.png", test::encode_png(width, height, rgba)};
}

} // namespace

TEST(Palette, EveryBuiltInColourDecodesToItselfExceptWhite) {
  // The loop stops before pal8::white because pure white is expected to resolve to 222, the top of
  // the grey ramp.
  for (int i = 0; i < pal8::white; ++i) {
    const Rgb24 color = pal8_default_rgb[i];
    EXPECT_EQ(rgb_to_pal8(color.r, color.g, color.b), i);
  }
  EXPECT_EQ(rgb_to_pal8(255, 255, 255), 222);
  // Green weighs 600 of 1021, so its nearest grey is (150, 150, 150).
  EXPECT_EQ(rgb_to_pal8(0, 255, 0), 131);
  EXPECT_EQ(pal8_to_rgb(4), 0x050505U);
  // Index 254 is full red, so the packed value holds red in its lowest byte.
  EXPECT_EQ(pal8_to_rgb(254), 0x0000FFU);
}

TEST(Palette, ShippedDefaultEqualsTheBuiltInColours) {
  open_shipped_archive();
  EXPECT_EQ(load_palette(load_res("graphic/images/palettes/default.png")),
            Palette(pal8_default_rgb.begin(), pal8_default_rgb.end()));
}

TEST(Palette, LoadsTheFirst256PixelsOrSaysWhyNot) {
  const Palette palette = load_palette(counting_picture(300, 2));
  ASSERT_EQ(palette.size(), 256U);
  // The picture has alpha 0 throughout, so this also shows that alpha does not alter the colours
  // that are read.
  EXPECT_EQ(palette[200], (Rgb24{200, 1, 2}));

  // 255 x 2 holds 510 pixels, more than enough in total, but the width alone decides.
  EXPECT_EQ(error_of([] { load_palette(counting_picture(255, 2)); }),
            "ширина картинки с палитрой должна быть >= 256 (\"p.png\")");
  EXPECT_EQ(error_of([] { load_palette({}); }), "файл палитр пуст");
  EXPECT_EQ(error_of([] { load_palette({"p.png", {1, 2, 3}}); }), "_data_to_image: image data is not decoded");
}

TEST(Palette, MeansCoverTheTwoHalvesOfTheGreyRamp) {
  // Indices 0 to 110 are blue, 111 to 222 red and the rest green. A mean that strays over a border
  // picks up a foreign channel, which the sum of the other channels below would reveal.
  Palette palette(256, {0, 255, 0});
  std::fill_n(palette.begin(), 111, Rgb24{0, 0, 255});
  std::fill_n(palette.begin() + 111, 112, Rgb24{255, 0, 0});
  const Rgb_real light = get_light_avr_color(palette);
  const Rgb_real dark = get_dark_avr_color(palette);
  EXPECT_FLOAT_EQ(light.r, 1);
  EXPECT_FLOAT_EQ(dark.b, 1);
  EXPECT_EQ(light.g + light.b + dark.r + dark.g, 0);

  palette.pop_back();
  EXPECT_EQ(error_of([&] { get_dark_avr_color(palette); }), "< 256 colors in palette file (255)");
}

TEST(Palette, RgbToHsl) {
  // Linear 0.214 is 0.5 on the sRGB curve.
  const std::pair<Rgb_real, Hsl> cases[] = {
      {{1, 1, 1}, {0, 0, 100}},
      {{1, 0, 0}, {0, 100, 50}},
      {{0, 0.214f, 0}, {120, 100, 25}},
      {{1, 0, 1}, {300, 100, 50}},
      {{0.214f, 0.214f, 1}, {240, 100, 75}},
  };
  for (const auto& [rgb, expected] : cases) {
    // The input is linear while the result follows the sRGB curve: green 0.214 becomes 0.5, so its
    // lightness is (0.5 + 0) / 2 = 25 %, and the last case gives (1 + 0.5) / 2 = 75 %.
    const Hsl hsl = rgb_to_hsl(rgb.r, rgb.g, rgb.b);
    EXPECT_NEAR(hsl.hue, expected.hue, 0.01);
    EXPECT_NEAR(hsl.saturation, expected.saturation, 0.01);
    EXPECT_NEAR(hsl.lightness, expected.lightness, 0.01);
  }
}
