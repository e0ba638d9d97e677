/*
 * Checks the insert functions, which draw a sprite or image onto another picture, against a loop
 * that handles one pixel at a time. check_inserts runs the masked and unmasked kinds over several
 * masks, and the tests feed it widths, positions and blends. The motion blur tests draw a single
 * pixel along a row and read off where it was stamped. Blur settings are global, so the fixture
 * sets them again before each test.
 */
#include "engine/graphic/util/insert.hpp"

#include "core/graphic-settings.hpp"
#include "core/timing.hpp"
#include "support/expect.hpp"
#include "support/pictures.hpp"

namespace {

constexpr real not_a_number = std::numeric_limits<real>::quiet_NaN();

// The target is passed by value, so the caller's ground stays intact for the next comparison.
// Flooring matters left of 0, where -1.5 has to become -2 and a cast alone would give -1. Pixels
// that fall outside are dropped by set.
Image plain_insert(Image dst, const Sprite& src, Vec pos, blend_pf bf, int optional) {
  const Vec corner = floor_vec(pos);
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x)
      if (src.mask(x, y) % 2 == 0)
        dst.set(static_cast<int>(corner.x) + x, static_cast<int>(corner.y) + y, src.image(x, y), bf, optional);
  return dst;
}

/// Compares all four inserts with the plain one.
void check_inserts(int width, Vec pos, blend_pf bf, int optional) {
  const Image ground = test::random_image(83, 9, 1);
  // Any odd mask value is transparent, not only 255.
  const Sprite sprite(test::random_image(width, 5, 2), test::random_image(width, 5, 3));
  // With a fully opaque mask the sprite must give the same picture as inserting its bare image,
  // which lets the last two checks share the plain loop.
  const Sprite solid(sprite.image, Image(width, 5, mask_opaque));
  // Transparent runs longer than any chunk that the blits work in.
  Sprite banded = sprite;
  for (int y = 0; y < banded.height(); ++y)
    for (int x = 0; x < width; ++x)
      if (x / 19 % 2 == 0)
        banded.mask(x, y) = mask_transparent;
  Sprite clear = sprite;
  // Setting the lowest bit makes each mask value odd, so the whole sprite is transparent and the
  // ground must come back unchanged.
  for (int i = 0; i < clear.mask.size(); ++i)
    clear.mask[i] |= 1;
  // Without blend arguments this calls the overwriting insert, which is compared with blend_past
  // in the plain loop.
  const auto drawn = [&](const auto& src, auto... blend) {
    Image dst = ground;
    insert(dst, src, pos, blend...);
    return dst;
  };
  for (const Sprite* masked : std::initializer_list<const Sprite*>{&sprite, &solid, &banded, &clear})
    ASSERT_TRUE(same_pixels(drawn(*masked), plain_insert(ground, *masked, pos, blend_past, 0)));
  ASSERT_TRUE(same_pixels(drawn(clear, bf, optional), ground));
  ASSERT_TRUE(same_pixels(drawn(sprite, bf, optional), plain_insert(ground, sprite, pos, bf, optional)));
  ASSERT_TRUE(same_pixels(drawn(solid, bf, optional), plain_insert(ground, solid, pos, bf, optional)));
  ASSERT_TRUE(same_pixels(drawn(banded, bf, optional), plain_insert(ground, banded, pos, bf, optional)));
  ASSERT_TRUE(same_pixels(drawn(solid.image), plain_insert(ground, solid, pos, blend_past, 0)));
  ASSERT_TRUE(same_pixels(drawn(solid.image, bf, optional), plain_insert(ground, solid, pos, bf, optional)));
}

Pal8 unregistered_blend(Pal8 in, Pal8 bg, int optional) {
  return static_cast<Pal8>(in * 3 + bg + optional);
}

/// How often each pixel of a row is stamped by a one-pixel sprite that moves along it.
Str trail(real from, real to) {
  Image row(16, 1);
  // Each stamp adds 1 to a row of zeros, so a digit tells how often its pixel was hit.
  insert_motion_blur(row, Sprite(Image(1, 1, 1), Image(1, 1)), {from, 0}, {to, 0}, blend_add);
  return sketch(row).front();
}

struct Insert : testing::Test {
  void SetUp() override {
    test::init_engine();
    graphic::motion_blur_mode = Effect_mode::automatic;
    graphic::motion_blur_quality_mul = 4;
    graphic::render_lag = false;
  }
};

} // namespace

TEST_F(Insert, EqualsThePlainLoopAtEveryWidthAndEdge) {
  // The ground is 83 wide, so x = 82 leaves one column visible and x = 83 none, while x = -100
  // hides even the widest sprite. The macro is needed because a failed ASSERT only leaves
  // check_inserts, not this loop.
  for (int width = 1; width <= 100; ++width)
    for (const real x : {-100.f, -7.f, -1.5f, 0.f, 20.9f, 77.f, 82.f, 83.f})
      for (const real y : {-5.f, -0.5f, 2.f, 7.f, 9.f})
        for (const blend_pf bf : {blend_add, blend_alpha})
          ASSERT_NO_FATAL_FAILURE(check_inserts(width, {x, y}, bf, 100)) << width << " at " << x << ", " << y;
}

TEST_F(Insert, EqualsThePlainLoopForEveryBlend) {
  graphic::effect_timer = 0.3;
  for (const Named_blend& blend : named_blends())
    ASSERT_NO_FATAL_FAILURE(check_inserts(77, {3, 2}, blend.function, 5)) << blend.name;
  for (const blend_pf bf : {blend_alpha, blend_fade_out_max, unregistered_blend})
    for (const int level : {-5, 0, 130, 255, 300})
      ASSERT_NO_FATAL_FAILURE(check_inserts(77, {3, 2}, bf, level)) << level;
}

TEST_F(Insert, OddInputDrawsNothing) {
  Image dst(4, 4), empty;
  const Sprite sprite(Image(2, 2, 9), Image(2, 2));
  // None of these positions can be converted to an int, so they must be caught before any cast.
  for (const real far : {not_a_number, 1e30f, -1e30f}) {
    insert(dst, sprite, {far, 0});
    insert(dst, sprite.image, {0, far}, blend_add);
  }
  EXPECT_EQ(log_of([&] {
              insert(dst, Sprite(), {});
              insert(dst, empty, {}, blend_add);
              insert(empty, sprite.image, {-1, -1});
            }),
            "");
  EXPECT_TRUE(has_text(log_of([&] { insert(dst, Sprite(), {}, blend_past); }), "WARNING: src or dst is empty"));
  EXPECT_EQ(dst, Image(4, 4));
}

TEST_F(Insert, Bound) {
  // The result is the visible part in sprite coordinates: at x = -3 the first 3 columns are
  // skipped and 2 remain, and from y = 8 only 2 rows fit.
  EXPECT_EQ(get_insert_bound(10, 10, {-3, 8}, 5, 5), Rect(3, 0, 2, 2));
  // Fully outside, the start is clamped to the sprite, here to row 5, and both sides are 0.
  EXPECT_EQ(get_insert_bound(10, 10, {12, -7}, 5, 5), Rect(0, 5, 0, 0));
  EXPECT_EQ(get_insert_bound(10, 10, {-3, 2}, 20, 5), Rect(3, 0, 10, 5));
}

TEST_F(Insert, MotionBlurStampsALongMoveAtTheSetSpacing) {
  // A move of 10 pixels is too short for a trail and gets only its end stamp. A move of 13 is
  // stamped at 1, 5, 9 and 13, plus the end at 14.
  EXPECT_EQ(trail(1, 11), "...........1....");
  EXPECT_EQ(trail(1, 14), ".1...1...1...11.");
  // The last step falls on the end position itself, which is therefore stamped twice.
  EXPECT_EQ(trail(14, 2), "..2...1...1...1.");
  // The spacing counts from the start far outside: -1001 + 251 * 4 = 3 is the first visible stamp.
  EXPECT_EQ(trail(-1001, 1000), "...1...1...1...1");
  graphic::motion_blur_mode = Effect_mode::off;
  EXPECT_EQ(trail(1, 14), "..............1.");
}

TEST_F(Insert, MotionBlurThinsOutWhileRenderingLags) {
  graphic::render_lag = true;
  graphic::max_motion_blur_quality_reduct = 6;
  graphic::frame_count = 2;
  // On frame 2 the spacing grows from 4 to 6, giving 1, 7 and 13 plus the end; on frame 3 only the
  // end is drawn. Mode on ignores the lag.
  EXPECT_EQ(trail(1, 14), ".1.....1.....11.");
  graphic::frame_count = 3;
  EXPECT_EQ(trail(1, 14), "..............1.");
  graphic::motion_blur_mode = Effect_mode::on;
  EXPECT_EQ(trail(1, 14), ".1...1...1...11.");
}

TEST_F(Insert, MotionBlurEndsWhateverTheSpacingAndDistance) {
  for (const real none : {0.f, -1e-9f, not_a_number}) {
    graphic::motion_blur_quality_mul = none;
    EXPECT_EQ(trail(1, 14), ".1............1.");
  }
  graphic::motion_blur_quality_mul = 1e-9f;
  // A tiny spacing is not taken literally: two stamps per pixel fit a step of half a pixel. The
  // next line must finish as well, although its move is 1e15 long.
  EXPECT_EQ(trail(1, 14), ".22222222222222.");
  EXPECT_EQ(trail(12, 1e15f), "............2222");
  EXPECT_EQ(trail(not_a_number, 3), "...1............");
}
