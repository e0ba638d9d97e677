/*
 * Writes two pictures into a temporary install and selects each as the screen palette: the wide
 * one must be taken over, the narrow one must reset the name and leave plain grey and red ramps.
 */
#include "engine/graphic/image/screen-palette.hpp"

#include "core/graphic-settings.hpp"
#include "support/engine.hpp"
#include "support/expect.hpp"
#include "support/paths.hpp"

TEST(ScreenPalette, TakesTheFirstRowOfAWidePictureAndPlainRampsForANarrowOne) {
  const Temp_install install;
  const auto add_picture = [&](const Str& name, int width) {
    // Only the red channel of the first row counts up; all other bytes stay 255, so reading the
    // second row would give 255 at index 200 instead of 200.
    Bytes rgba(width * 2 * 4, 255);
    for (int x = 0; x < width; ++x)
      rgba[x * 4] = static_cast<std::uint8_t>(x);
    const Bytes png = test::encode_png(width, 2, rgba);
    write_text(install.path() + "resources/" + name, Str(png.begin(), png.end()));
  };
  add_picture("wide.png", 300);
  add_picture("narrow.png", 255);

  select_palette_file("wide.png");
  EXPECT_EQ(graphic::palette_file, "wide.png");
  EXPECT_EQ(graphic::palette_colors[200], (Rgb24{200, 255, 255}));

  EXPECT_TRUE(has_text(log_of([] { select_palette_file("narrow.png"); }), "не удалось загрузить файл палитры"));
  EXPECT_EQ(graphic::palette_file, graphic::default_palette_file);
  EXPECT_EQ(graphic::palette_colors[pal8::grey_end], (Rgb24{255, 255, 255}));
  EXPECT_EQ(graphic::palette_colors[pal8::red_start], (Rgb24{0, 0, 0}));
  EXPECT_EQ(graphic::palette_colors[pal8::red_end], (Rgb24{255, 0, 0}));
}
