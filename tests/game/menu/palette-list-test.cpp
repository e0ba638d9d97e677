/*
 * Writes small palette pictures into a temporary install and checks how they are listed, stepped
 * through and picked at random. The archive is dropped so that these loose files are what the code
 * finds. A hook in place of the palette loader notes the last path asked for, and the tests
 * compare it with the palette setting.
 */
#include "game/util/palette-list.hpp"

#include <gtest/gtest.h>

#include "core/hooks.hpp"
#include "core/resources.hpp"
#include "engine/graphic/image/palette.hpp"
#include "game/menu/item/palette-item.hpp"
#include "support/engine.hpp"
#include "support/expect.hpp"
#include "support/paths.hpp"

namespace {

const Str folder = "graphic/images/palettes/";

class Palette_list_test : public testing::Test {
protected:
  Palette_list_test() {
    kvt::archive.reset();
    kvt::load_palette = [this](const Str& path) { shown = path; };
  }
  // The hook captures this fixture, so it must not outlive it.
  ~Palette_list_test() override { kvt::load_palette = nullptr; }

  void add_file(const Str& name, Str_view content) const {
    write_text(install.path() + "resources/" + folder + name, content);
  }

  // Makes a picture one pixel high in one opaque colour. A width of 256 is accepted as a palette,
  // and a test passes 255 to get one that is refused.
  void add_flat_palette(const Str& name, Rgb24 color, int width = 256) const {
    Bytes rgba;
    for (int i = 0; i < width; ++i)
      rgba.insert(rgba.end(), {color.r, color.g, color.b, 255});
    const Bytes png = test::encode_png(width, 1, rgba);
    add_file(name + ".png", Str(png.begin(), png.end()));
  }

  Temp_install install;
  Str shown;
};

TEST_F(Palette_list_test, sorts_by_hue_then_lightness_and_skips_what_is_no_palette) {
  add_flat_palette("blue", {0, 0, 255});
  add_flat_palette("grey", {40, 40, 40});
  add_flat_palette("red", {255, 0, 0});
  add_flat_palette("dark red", {90, 0, 0});
  add_flat_palette("green", {0, 255, 0});
  add_flat_palette("rose", {255, 0, 20});
  add_flat_palette("narrow", {9, 9, 9}, 255);
  add_file("notes.txt", "no picture");

  Strs names;
  const Str log = log_of([&] {
    for (const Palette_entry& entry : get_palette_files())
      names.push_back(entry.name);
  });
  // The hue of rose lies about 5 degrees below red and counts as negative, so rose comes first and
  // not last. Dark red and red share a hue and go by lightness. Grey has no hue of its own and is
  // expected between the reds and green.
  EXPECT_EQ(names, (Strs{"rose", "dark red", "red", "grey", "green", "blue"}));
  EXPECT_TRUE(has_text(log, "narrow.png"));
  EXPECT_TRUE(has_text(log, "notes.txt"));
}

TEST_F(Palette_list_test, item_opens_on_the_palette_in_use_and_applies_each_step) {
  add_flat_palette("red", {255, 0, 0});
  add_flat_palette("green", {0, 255, 0});
  add_flat_palette("blue", {0, 0, 255});

  // The list runs red, green, blue. From green one step gives blue; a file that is not in the list
  // starts the item on red, so one step gives green.
  for (const auto& [in_use, next] : {std::pair{"green.png", "blue.png"}, {"gone.png", "green.png"}}) {
    graphic::palette_file = folder + in_use;
    const auto item = get_palette_list();
    item->update(0);
    item->plus();
    EXPECT_EQ(shown, folder + next);
    EXPECT_EQ(graphic::palette_file, shown);
  }
}

TEST_F(Palette_list_test, random_palette_is_always_a_usable_one) {
  add_file("notes.txt", "no picture");
  // With no usable palette in the folder the default file is taken.
  set_random_palette();
  EXPECT_EQ(shown, graphic::default_palette_file);

  add_flat_palette("red", {255, 0, 0});
  // The choice is random, so it is repeated: if the text file had an even chance, eight draws
  // would miss it only once in 256 runs.
  for (int i = 0; i < 8; ++i) {
    set_random_palette();
    EXPECT_EQ(shown, folder + "red.png");
  }
}

} // namespace
