/*
 * Checks how lights draw their round spot and their rays, and how quality, lag and the timer
 * change that. Spots are compared with the formula written out in plain_spot; rays are measured by
 * their length and by single pixels. Spot rows are dimmed by random amounts, so tests either
 * replay the random seed or accept one amount per row. Quality and lag are global settings that
 * the tests change and the fixture restores afterwards.
 */
#include "engine/graphic/util/light.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/graphic-settings.hpp"
#include "core/timing.hpp"
#include "engine/graphic/util/insert.hpp"
#include "support/engine.hpp"
#include "util/random.hpp"

namespace {

class Lights : public testing::Test {
protected:
  void SetUp() override { test::init_engine(); }
  // These settings outlive a test, so they are put back here; otherwise the next test would start
  // with the quality or lag of the last one.
  void TearDown() override {
    graphic::light_quality = Light_quality::medium;
    graphic::render_lag = false;
  }
};

constexpr Pal8 ground = 20;
const Image untouched(101, 91, ground);
constexpr Vec middle(50, 45);

Image lit_by(const Light& light, Vec pos = middle) {
  Image image = untouched;
  light.draw(image, pos);
  return image;
}

Light steady(std::uint64_t radius) {
  return {.radius = radius, .flags = {.constant = true}};
}

Light star(std::uint64_t radius) {
  // blend_past makes a pixel hold the value of the ray itself rather than a mix with the ground.
  return {.ray_blend = blend_past,
          .radius = radius,
          .flags = {.constant = true, .cross_rays = true, .diagonal_rays = true, .no_spot = true}};
}

/// A spot straight from the formula, in the precision `Real`, before its rows are dimmed.
template <class Real>
Image plain_spot(int side, float center, float k) {
  Image spot(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const Real d = std::sqrt((center - y) * (center - y) + (center - x) * (center - x));
      // Squaring first gives |t| to the power 4.4. In the corners t is negative, and pow with a
      // broken exponent would return NaN there.
      const Real t = 1 - d * k;
      spot(x, y) = grey_from_real(static_cast<float>(std::pow(t * t, Real(2.2))));
    }
  return spot;
}

void dim(std::span<Pal8> row, Pal8 amount) {
  for (Pal8& p : row)
    p = blend_sub_safe(amount, p);
}

bool is_dimmed_copy(std::span<const Pal8> row, std::span<const Pal8> plain) {
  // Matches the strongest dimming of a row: grey_from_real(0.17) is 0.17 * 222 = 37.74, cut to 37.
  constexpr int max_dimming = 37;
  // The amount drawn for a cached row is not known to the test, so each possible one is tried.
  for (int amount = 0; amount <= max_dimming; ++amount)
    if (std::ranges::equal(row, plain, {}, {}, [amount](Pal8 p) { return blend_sub_safe(amount, p); }))
      return true;
  return false;
}

/// How many pixels in a row differ from the ground, from the middle outwards.
int ray_length(const Image& image, int dx, int dy) {
  int length = 0;
  // Outside the image get returns the ground, which ends the count at the border. A ray pixel that
  // happens to have the value 20 would end it too.
  while (image.get(middle.x + dx * length, middle.y + dy * length, ground) != ground)
    ++length;
  return length;
}

} // namespace

TEST_F(Lights, ExactSpotsEqualTheFormulaAtEveryEdge) {
  graphic::light_quality = Light_quality::high;
  for (const float r : {0.01f, 0.7f, 10.f, 33.3f, 100.f})
    for (const Vec pos : {Vec(200.5, 150.25), Vec(-3.5, -7), Vec(400, 299)}) {
      // The spot reaches 7/3 of r, and 0.42857143 / r is one over that reach. For r = 10 the reach
      // is 23.33 and the side is 47.
      const float reach = 2.3333333f * r;
      Image spot = plain_spot<double>(std::ceil(reach + reach), reach - 0.5f, 0.42857143f / r);
      // Both sides start from the same seed, so draw_spot has to use one random number per row,
      // from the top down. Rows above the image count as well, or the dimming of the visible ones
      // would shift.
      set_rand_seed(5);
      for (int y = 0; y < spot.height(); ++y)
        dim(spot.row(y), grey_from_real(rand_real_fast(0.17f)));
      Image expected(401, 301, ground);
      Image actual = expected;
      insert(expected, spot, pos - Vec(reach, reach), blend_add_safe);

      set_rand_seed(5);
      Light{.spot_blend = blend_add_safe}.draw_spot(actual, pos, r);
      EXPECT_EQ(actual, expected) << r;
    }
}

TEST_F(Lights, CachedSpotsAreTheNextLargerSizeOfTheFormula) {
  // The reach is rounded up to a whole radius and capped at 399: r = 1 gives 2.33 and thus 3, r =
  // 10 gives 23.33 and thus 24.
  for (const auto& [r, radius] : {std::pair{1.f, 3}, {10.f, 24}, {171.f, 399}, {1e30f, 399}}) {
    // The border shows whether the spot is too large or off centre.
    const int side = 2 * radius;
    Image image(side, side + 2, ground);
    Light{.spot_blend = blend_past}.draw_spot(image, Vec(radius, radius + 1), r);
    EXPECT_EQ(image(radius, 0), ground);
    EXPECT_EQ(image(radius, side + 1), ground);

    const Image plain = plain_spot<float>(side, radius - 0.5f, 1.f / radius);
    for (int y = 0; y < side; ++y)
      ASSERT_TRUE(is_dimmed_copy(image.row(y + 1), plain.row(y))) << "radius " << radius << ", row " << y;
  }
}

TEST_F(Lights, SkippingWhatIsOutshoneChangesNoPixel) {
  // Computes the same as blend_max but is a different function, so a shortcut tied to blend_max
  // cannot apply and the result serves as the reference.
  const blend_pf unrecognised_max = [](Pal8 in, Pal8 bg, int) { return blend_max(in, bg); };
  for (const auto quality : {Light_quality::medium, Light_quality::high})
    for (const int darkest : {0, 3, 16, 17, 100, 215, 222, 223, 230, 254})
      for (const float r : {3.3f, 3.5f, 9.f, 40.f}) {
        graphic::light_quality = quality;
        Image actual = test::random_image(120, 70);
        for (Pal8& p : actual.pixels())
          p = darkest + p % 2;
        Image expected = actual;
        for (const Vec pos : {Vec(60, 30), Vec(2.5, 68)}) {
          // The seed is set again before each draw so that both images get the same row dimming.
          set_rand_seed(5);
          Light{.spot_blend = blend_max}.draw_spot(actual, pos, r);
          set_rand_seed(5);
          Light{.spot_blend = unrecognised_max}.draw_spot(expected, pos, r);
        }
        EXPECT_EQ(actual, expected) << "over " << darkest << ", radius " << r;
      }
}

TEST_F(Lights, RaysFadeOverTheirLength) {
  const Image image = lit_by(star(10));
  for (const int sign : {-1, 1}) {
    // Straight rays are 3.5 times the radius long; diagonal ones cover half as many steps, 17.5
    // rounded up to 18.
    EXPECT_EQ(ray_length(image, sign, 0), 35);
    EXPECT_EQ(ray_length(image, 0, sign), 35);
    EXPECT_EQ(ray_length(image, sign, sign), 18);
    EXPECT_EQ(ray_length(image, sign, -sign), 18);
  }
  EXPECT_EQ(image(50, 45), pal8::white);
  EXPECT_EQ(image(57, 45), 83) << "222 * 0.8 ^ 4.4";
  EXPECT_EQ(image(59, 54), 10) << "222 * 0.5 ^ 4.4";
  // Radius 200 gives a ray of 700 pixels. Column 0 is 140 pixels from the centre, a fifth of the
  // way, so it has the same 0.8 ^ 4.4 as above.
  EXPECT_EQ(lit_by(star(200), {-140, 45})(0, 45), 83) << "a ray reaches in from outside";
}

TEST_F(Lights, TheTimerScalesTheRadiusAndTheRaysIntensity) {
  const auto length_with = [](bool grow, bool shrink, bool flicker) {
    Light light = star(8);
    light.timer = 1;
    light.duration = 4;
    light.flags.grow = grow;
    light.flags.shrink = shrink;
    light.flags.flicker = flicker;
    // Writes the intensity itself, so pixels do not fade along the ray and the count gives its
    // full length. After 1 of 4 time units the intensity is 255 / 4, cut to 63.
    light.ray_blend = [](Pal8, Pal8, int intensity) { return static_cast<Pal8>(intensity); };
    const Image image = lit_by(light);
    EXPECT_EQ(image(50, 45), 63);
    return ray_length(image, 1, 0);
  };
  // The full length is 3.5 * 8 = 28, and growing has reached a quarter of it.
  EXPECT_EQ(length_with(true, false, false), 7);
  EXPECT_EQ(length_with(true, true, false), 21);
  EXPECT_EQ(length_with(false, true, false), 28);
  set_rand_seed(3);
  // Flicker multiplies that quarter by a random number, which is drawn here first and then
  // replayed with the same seed.
  const int flickered = static_cast<int>(std::ceil(7 * rand_real_fast()));
  set_rand_seed(3);
  EXPECT_EQ(length_with(false, false, true), flickered);
  // At timer 0 a light that is not constant draws nothing.
  EXPECT_EQ(lit_by({.timer = 0, .duration = 1, .radius = 20}), untouched);
}

TEST_F(Lights, AHugeLightCoversTheImage) {
  const Light half{.timer = 1, .duration = 2, .radius = 400, .flags = {.cross_rays = true}};
  // Medium quality covers the image with white even at half time, while high quality scales it to
  // 0.5 * 222 = 111.
  EXPECT_EQ(lit_by(half), Image(101, 91, pal8::white));
  graphic::light_quality = Light_quality::high;
  EXPECT_EQ(lit_by(half), Image(101, 91, 111));
  EXPECT_EQ(lit_by(steady(400)), Image(101, 91, pal8::white));
}

TEST_F(Lights, QualityAndLagDecideWhatIsDrawn) {
  // The last three columns tell whether a spot, rays and a covering light are drawn while
  // rendering lags. Low quality draws rays on frame 1 but not on frame 0, medium does the same
  // with spots, and high draws all three on frame 0.
  const struct {
    Light_quality quality;
    std::uint32_t frame;
    bool spot, rays, full;
  } cases[] = {
      {Light_quality::low, 0, false, false, false},   {Light_quality::low, 1, false, true, false},
      {Light_quality::medium, 0, false, true, false}, {Light_quality::medium, 1, true, true, true},
      {Light_quality::high, 0, true, true, true},     {Light_quality::disabled, 0, false, true, true},
  };
  graphic::render_lag = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    graphic::light_quality = c.quality;
    graphic::frame_count = c.frame;
    EXPECT_EQ(lit_by(steady(10)) != untouched, c.spot);
    EXPECT_EQ(lit_by(star(10)) != untouched, c.rays);
    EXPECT_EQ(lit_by(steady(400)) != untouched, c.full);
  }
}

TEST_F(Lights, WildPositionsAndSizesAreHarmless) {
  graphic::light_quality = Light_quality::high;
  Light light = star(10);
  // With the spot switched on again, both the spot and the rays have to cope with these positions.
  light.flags.no_spot = false;
  for (const float far : {1e30f, -1e30f, std::numeric_limits<float>::infinity(), std::nanf("")})
    EXPECT_EQ(lit_by(light, {far, 45}), untouched);

  Image image = untouched;
  // Calling the two parts directly skips draw. With such a radius the fade across 50 pixels is
  // negligible, so the left end of the middle row must still be white.
  light.draw_spot(image, middle, 1e30f);
  light.draw_rays(image, middle, 1e30f);
  EXPECT_EQ(image(0, 45), pal8::white);
}
