/*
 * Checks how Image handles bad sides, reused storage, copies and moves, and access outside the
 * picture, then how a lightness becomes a palette index. Small pictures come from image_of and are
 * compared as text through sketch, where index 0 shows as a dot.
 */
#include "support/expect.hpp"
#include "support/pictures.hpp"

TEST(Image, BadSidesGiveAnEmptyImageAndAWarning) {
  for (const auto& sides : {std::pair{0, 5}, {16385, 1}, {-1, -1}, {1, 16385}}) {
    Image image(2, 2);
    EXPECT_TRUE(has_text(log_of([&] { image.init(sides.first, sides.second, 7); }), "bad sizes for image init"));
    EXPECT_TRUE(image.empty());
    EXPECT_EQ(image.size(), 0);
    EXPECT_EQ(image.get_mirror(3, 3, 9), 9);
  }
  EXPECT_EQ(Image(16384, 1).size(), 16384);
}

TEST(Image, InitKeepsItsStorageAndItsBytes) {
  Image image = image_of({{1, 2, 3}, {4, 5, 6}});
  const Pal8* storage = image.data();
  // Shrinking changes only the sides: the flat bytes 1 to 6 stay, so 2 x 2 reads 12 and 34, and
  // going back to six pixels finds the same storage.
  image.init(2, 2);
  EXPECT_EQ(sketch(image), (Strs{"12", "34"}));
  image.init(6, 1);
  EXPECT_EQ(image.data(), storage);
  image.init(4, 2);
  EXPECT_EQ(sketch(image), (Strs{"1234", "56.."}));
  image.init(2, 1, 7);
  EXPECT_EQ(sketch(image), Strs{"77"});
}

TEST(Image, CopiesAndMovesCarryPixelsButNoPath) {
  Image source(3, 2, 7);
  source.set_path("source");
  Image copy = source;
  EXPECT_EQ(copy, source);
  EXPECT_EQ(copy.get_path(), "");

  copy.set_path("copy");
  copy = Image(1, 1, 2);
  copy = source;
  EXPECT_EQ(copy.get_path(), "copy");

  const Image moved = std::move(source);
  EXPECT_EQ(moved, copy);
  EXPECT_EQ(moved.get_path(), "");
  EXPECT_TRUE(source.empty()); // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(source.get_path(), "source");
}

TEST(Image, AccessBeyondTheEdges) {
  Image image = image_of({{0, 1, 2, 3}});
  // Left of the picture the column is |x| % 4, so -1 reads 1; to the right it is 3 - x % 4, so 4
  // reads 3 and 9 reads 2.
  for (const auto& [x, folded] : {std::pair{-1, 1}, {-3, 3}, {-4, 0}, {4, 3}, {5, 2}, {8, 3}, {9, 2}})
    EXPECT_EQ(image.get_mirror(x, x), folded) << x;
  EXPECT_EQ(image.get(4, 0, 9), 9);
  EXPECT_EQ(image.get(0, -1, 9), 9);

  const blend_pf sum = [](Pal8 in, Pal8 bg, int optional) { return static_cast<Pal8>(in + bg + optional); };
  // Of these columns only 2 is inside, where 3 + 2 + 4 gives 9; the writes at -1 and 4 must be
  // dropped.
  for (const int x : {-1, 2, 4})
    image.set(x, 0, 3, sum, 4);
  EXPECT_EQ(sketch(image), Strs{".193"});
}

TEST(Color, FromLightness) {
  // Greys step by 1/222, so 0.1 gives 22.2 and is cut to 22. Negative and NaN inputs land on the
  // first index of each ramp, 0 or 223.
  const struct {
    float lightness;
    Pal8 grey, red;
  } cases[] = {{-1, 0, 223},
               {0, 0, 223},
               {0.1f, 22, 248},
               {0.5f, 111, 254},
               {0.999f, 221, 254},
               {1, 255, 254},
               {std::numeric_limits<float>::quiet_NaN(), 0, 223}};
  for (const auto& [lightness, grey, red] : cases) {
    EXPECT_EQ(grey_from_real(lightness), grey) << lightness;
    EXPECT_EQ(red_from_real(lightness), red) << lightness;
  }
}
