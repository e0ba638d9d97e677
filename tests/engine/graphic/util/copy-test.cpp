/*
 * Checks the functions that take a part of a picture, copy pixels in bulk, trim a sprite, or let
 * zero pixels grow. The results are compared as small text grids.
 */
#include "engine/graphic/util/copy.hpp"

#include "engine/graphic/util/expand.hpp"
#include "support/expect.hpp"
#include "support/pictures.hpp"

TEST(Copy, CropClipsAndCutMirrors) {
  const Image source = image_of({{1, 2, 3}, {4, 5, 6}});
  // The last two arguments of crop are the exclusive right and bottom edges, whereas cut below
  // takes a width and a height.
  EXPECT_EQ(sketch(crop(source, 1, 1, 3, 2)), Strs{"56"});
  EXPECT_EQ(sketch(crop(source, -4, -4, 2, 9)), (Strs{"12", "45"}));
  EXPECT_TRUE(crop(source, 3, 0, 5, 2).empty());

  EXPECT_EQ(sketch(cut(source, 1, 1, 2, 2)), (Strs{"56", "56"}));
  // Row -1 mirrors to row 1 and column -1 to column 1, so the first row starts with 5, runs
  // through 456 and folds back over 6 and 5.
  EXPECT_EQ(sketch(cut(source, -1, -1, 6, 2)), (Strs{"545665", "212332"}));
  EXPECT_EQ(sketch(cut(Image(), 0, 0, 2, 1)), Strs{".."});
  EXPECT_EQ(log_of([&] { EXPECT_TRUE(cut(source, 0, 0, 0, 1).empty()); }), "");
}

TEST(Copy, FastCopyNeedsRoom) {
  Image small(1, 2, 7), large(2, 2, 1);
  small.set_path("small");
  large.set_path("large");
  EXPECT_EQ(error_of([&] { fast_copy(small, large); }), "size of image \"small\" smaller than \"large\"");
  // The copy is flat and ignores the sides: the two pixels of the 1 x 2 picture fill the first row
  // of the 2 x 2 one.
  fast_copy(large, small);
  EXPECT_EQ(sketch(large), (Strs{"77", "11"}));
}

TEST(Copy, TrimCutsToTheOpaquePixelsAndMovesTheOffset) {
  Sprite sprite(5, 5);
  Vec offset(10, 20);
  EXPECT_TRUE(trim_sprite(sprite, offset).empty());
  // Without opaque pixels the offset still moves, by 4 on each axis for a side of 5.
  EXPECT_EQ(offset, Vec(14, 24));

  // The opaque box spans columns 2 to 3 and rows 1 to 3, so the offset goes from (14, 24) to (16,
  // 25).
  sprite.mask(3, 1) = sprite.mask(2, 3) = mask_opaque;
  sprite.image(2, 3) = 8;
  const Sprite trimmed = trim_sprite(sprite, offset);
  EXPECT_EQ(sketch(trimmed.mask), (Strs{"#.", "##", ".#"}));
  EXPECT_EQ(sketch(trimmed.image), (Strs{"..", "..", "8."}));
  EXPECT_EQ(offset, Vec(16, 25));
}

TEST(Expand, ZerosGrowByOnePixel) {
  Image source(5, 3, 7);
  source(0, 0) = source(4, 2) = 0;
  Image cross(5, 3, 7);
  expand_cross(cross, source);
  // expand_cross writes only the four neighbours of a zero, so the corners keep the 7 that the
  // target already had.
  EXPECT_EQ(sketch(cross), (Strs{"7.777", ".777.", "777.7"}));
  expand_box(source);
  EXPECT_EQ(sketch(source), (Strs{"..777", "..7..", "777.."}));
}
