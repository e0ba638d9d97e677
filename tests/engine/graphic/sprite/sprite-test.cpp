/*
 * Checks how encoded pictures become sprites and images, and how the sprite store hands them out.
 * A sprite splits a picture into an image of colours and a mask made from alpha, and opaque
 * colours spread into neighbouring transparent pixels. The pictures are encoded in memory from
 * small grids of greys and alphas, so each expected grid can be followed by hand. Failed loads
 * must throw without touching their target, while the store logs failures and returns nothing.
 */
#include "engine/graphic/image/image-io.hpp"
#include "engine/graphic/sprite/sprite-io.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "support/expect.hpp"
#include "support/pictures.hpp"
#include "util/file/file.hpp"

namespace {

/// A picture of the greys 0 to 3 (whose channels equal their indices) with these alphas.
File grey_picture(const Image& greys, const Image& alphas) {
  Bytes rgba;
  for (int i = 0; i < greys.size(); ++i)
    rgba.insert(rgba.end(), {greys[i], greys[i], greys[i], alphas[i]});
  return {"x.png", test::encode_png(greys.width(), greys.height(), rgba)};
}

} // namespace

TEST(Sprite, DecodesAlphaIntoTheMaskAndNamesItsImages) {
  const File file = grey_picture(image_of({{1, 2, 3, 0}}), image_of({{0, 127, 128, 255}}));
  Sprite sprite;
  load(sprite, file);
  // Alpha 127 and below is transparent, 128 and above opaque; a dot in the mask means opaque.
  EXPECT_EQ(sketch(sprite.mask), Strs{"##.."});
  // Pixel 1 takes the 3 from its opaque right neighbour. Pixel 0 keeps its own 1, because pixel 1
  // was transparent in the file and a bled colour is not passed on.
  EXPECT_EQ(sketch(sprite.image), Strs{"133."}) << "colours bleed by one pixel";
  EXPECT_EQ((Strs{sprite.get_path(), sprite.image.get_path(), sprite.mask.get_path()}),
            (Strs{"x.png", "x.png-image", "x.png-mask"}));

  Image image;
  // A plain image ignores alpha, so nothing bleeds here.
  load(image, file.data);
  EXPECT_EQ(sketch(image), Strs{"123."});
}

TEST(Sprite, BleedingPrefersBelowThenRightThenLeft) {
  const Image greys = image_of({{1, 0, 2}, {0, 3, 0}, {0, 0, 0}});
  const Image alphas = image_of({{255, 0, 255}, {0, 255, 0}, {0, 0, 0}});
  Sprite sprite;
  load(sprite, grey_picture(greys, alphas));
  // The middle of the top row has 1 to its left, 2 to its right and 3 below, and takes the 3. The
  // last row shows that a colour also comes from above, while the bottom corners stay 0 since
  // diagonals do not count.
  EXPECT_EQ(sketch(sprite.image), (Strs{"132", "333", ".3."}));

  load(sprite,
       grey_picture(image_of({{1, 0, 2}, {0, 0, 0}, {3, 0, 0}}), image_of({{255, 0, 255}, {0, 0, 0}, {255, 0, 0}})));
  EXPECT_EQ(sketch(sprite.image), (Strs{"122", "3.2", "33."}));
}

TEST(Sprite, BadFilesAreErrorsThatChangeNothing) {
  Sprite sprite(2, 2);
  Image image(2, 2);
  const File text("x.png", {'n', 'o'});
  EXPECT_EQ(error_of([&] { load(sprite, File()); }), "_data_to_sprite: file is empty");
  // Loading from a File adds its path to the message; loading from bare bytes, as below, has no
  // path to add.
  EXPECT_EQ(error_of([&] { load(sprite, text); }), "_data_to_image: image data is not decoded. File: \"x.png\"");
  EXPECT_EQ(error_of([&] { load(image, Bytes()); }), "_data_to_image: mem.empty");
  EXPECT_EQ(error_of([&] { load(image, text.data); }), "_data_to_image: image data is not decoded");
  EXPECT_EQ(sprite.width(), 2);
  EXPECT_EQ(image.width(), 2);
}

TEST(Sprite, CopyOfHalfASpriteIsEmptyAndSilent) {
  const Sprite half(Image(2, 2), Image());
  EXPECT_EQ(log_of([&] { EXPECT_TRUE(Sprite(half).image.empty()); }), "");
}

TEST(Sprite_store, LoadsOnFirstUseAndKeepsNoFailures) {
  test::init_engine();
  const Str name = "graphic/images/misc/gamma test.png";
  const auto sprite = sprite_store.find(name);
  ASSERT_TRUE(sprite);
  EXPECT_FALSE(sprite->empty());
  EXPECT_EQ(sprite->get_path(), name);
  // The second request must return the same object as the first, not an equal copy.
  EXPECT_EQ(sprite_store.find(name), sprite);

  for (const Str bad : {"nowhere.png", "locales/EN.json"}) {
    const Str log = log_of([&] { EXPECT_FALSE(sprite_store.find(bad)); });
    EXPECT_TRUE(has_text(log, "не удалось найти спрайт с имененм \"" + bad + "\""));
    EXPECT_TRUE(has_text(log, "sprite \"" + bad + "\" not finded"));
  }
  // Only the picture that loaded is counted, so neither failed name left an entry behind.
  EXPECT_EQ(sprite_store.size(), 1U);
}
