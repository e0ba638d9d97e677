// What each post-effect does to small pictures.

#include "support/effects.hpp"

#include <set>

#include "core/timing.hpp"
#include "engine/graphic/epge/plain-glow.hpp"
#include "engine/graphic/util/copy.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/light.hpp"
#include "engine/graphic/util/rotation.hpp"
#include "support/pictures.hpp"
#include "util/random.hpp"

namespace {

using test::Effect_settings;
using test::make_effect;
using Rows = std::vector<Bytes>;

// Fixture whose only job is to start the engine before each test. Effects and pictures are made
// inside the tests, so no state passes between them through it.
class Effects : public testing::Test {
protected:
  void SetUp() override { test::init_engine(); }
};

// Settings are passed as strings, so numbers go through here. A bool comes out as "true" or
// "false", while literal settings elsewhere say "on" and "off".
Str text(auto number) {
  return fmt::format("{}", number);
}

// Takes the picture by value because the effect draws in place: the caller's picture stays as it
// was and can be fed in again. State that the effect keeps between frames does carry over to the
// next call.
Image drawn(epge::Base& effect, Image image) {
  effect.draw(image);
  return image;
}

// Makes a new effect for this one frame, so nothing remembered from an earlier call can show.
// Tests of successive frames must hold on to one effect and use the overload above.
Image drawn(const Str& key, const Effect_settings& settings, const Image& image) {
  return drawn(*make_effect(key, settings), image);
}

/// Settings and what the effect then makes of a picture on successive frames.
struct Case {
  // Settings left out here keep the effect's defaults, so an empty map tests the defaults
  // themselves.
  Effect_settings settings;
  // The number of entries decides how many frames are drawn. The input is the same picture each
  // time, so differences between entries come from the effect's own state.
  std::vector<Rows> frames;
};

// Runs each case on a new effect but keeps that effect for all the frames of the case. That is
// what lets a case describe trails, flicker or a picture that builds up, without one case
// disturbing the next.
void check(const Str& key, const Rows& picture, const std::vector<Case>& cases) {
  for (const auto& [settings, frames] : cases) {
    const auto effect = make_effect(key, settings);
    // The picture is built anew for each frame, so the effect gets the original pixels and not its
    // own last output.
    for (std::size_t i = 0; i < frames.size(); ++i)
      EXPECT_TRUE(same_pixels(drawn(*effect, image_of(picture)), image_of(frames[i])))
          << key << ' ' << testing::PrintToString(settings) << ", frame " << i;
  }
}

/// A case of one frame.
Case once(Effect_settings settings, Rows frame) {
  // The inner braces make a list that holds this single frame.
  return {std::move(settings), {std::move(frame)}};
}

// Nine different values, so that a result shows where each pixel came from.
const Rows nine{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};

} // namespace

// The phase grows by speed * dt * 15300 and wraps at 255: 2 * (255 + 11.6) / 30600 * 15300 is
// 266.6, which leaves 11.6 and is rounded to 12.
TEST_F(Effects, ColorRotationCombinesWithItsPhase) {
  const auto rotated = [](int mode, double speed, double dt) {
    const auto effect = make_effect("color_rotation", {{"mode", text(mode)}, {"speed", text(speed)}});
    effect->update(dt);
    return drawn(*effect, image_of({{5, 200}}));
  };
  // Results for the pixels 5 and 200 with the phase 12. Mode 0 is an exclusive or (5 ^ 12 = 9),
  // and mode 3 multiplies and keeps the low byte: 200 * 12 = 2400, which is 96 modulo 256. Mode 7
  // gives the same as mode 0.
  const std::map<int, Bytes> with_12{{0, {9, 196}},  {1, {4, 8}},  {2, {13, 204}}, {3, {60, 96}},
                                     {4, {12, 200}}, {5, {5, 12}}, {6, {8, 106}},  {7, {9, 196}}};
  for (const auto& [mode, row] : with_12)
    EXPECT_TRUE(same_pixels(rotated(mode, 2, (255 + 11.6) / 30600), image_of({row}))) << mode;
  // A phase of -12 counts as huge in a comparison, but as negative in the average.
  EXPECT_TRUE(same_pixels(rotated(4, -1, 12.0 / 15300), image_of({{244, 244}})));
  // The average of 5 and -12 is -3.5, rounded down to -4 and stored as 252. Had the phase been the
  // byte 244, as in the comparison above, it would be 124.
  EXPECT_TRUE(same_pixels(rotated(6, -1, 12.0 / 15300), image_of({{252, 94}})));
}

TEST_F(Effects, EpilepsyCombinesWithOneRandomByte) {
  // Mode 3 adds and wraps, 200 + 143 = 343 giving 87, and mode 4 multiplies, 5 * 143 = 715 giving
  // 203. The unknown mode -1 gives the same as mode 0.
  const std::map<int, Bytes> with_143{{0, {138, 71}},  {1, {5, 136}}, {2, {143, 207}}, {3, {148, 87}}, {4, {203, 184}},
                                      {5, {143, 200}}, {6, {5, 143}}, {7, {74, 171}},  {-1, {138, 71}}};
  for (const auto& [mode, row] : with_143) {
    // The seed is set again for each mode, because drawing moves the engine on and the table holds
    // for its first number only.
    rand_fast_engine.store(1); // followed by 48271, which is 143 modulo 256
    check("epilepsy", {{5, 200}}, {once({{"mode", text(mode)}}, {row})});
  }
}

TEST_F(Effects, InversionKeepsTheRampsUnlessItGlitches) {
  // By default a colour is mirrored within its own ramp: the grey 22 becomes 222 - 22 = 200, and
  // the darkest red 223 becomes the lightest, 254. With glitches it is plainly 255 minus the byte,
  // so 223 turns into the grey 32.
  check("inversion", {{22, 223, 255}}, {once({}, {{200, 254, 0}}), once({{"with_glitchez", "on"}}, {{233, 32, 0}})});
}

TEST_F(Effects, NoiseReachesWhatItsTypeAndPowerAllow) {
  // A power of 0.02 gives the greys 0 to 4.
  const auto colors_of = [](int type) {
    // With a chance of 1 no pixel is left out, and 4096 pixels are enough for the five greys to
    // turn up, which the comparison of whole sets needs.
    const Image image = drawn("noise", {{"type", text(type)}, {"power", "0.02"}, {"chance", "1"}}, Image(64, 64, 100));
    return std::set<Pal8>(image.data(), image.data() + image.size());
  };
  // Type 1 lists two functions because it both lightens and darkens, so its set is the union of
  // what the two can give.
  const std::map<int, std::vector<blend_pf>> blends{{0, {blend_add_safe}}, {1, {blend_add_safe, blend_sub_safe}},
                                                    {2, {blend_sub_safe}}, {4, {blend_or_safe}},
                                                    {5, {blend_xor_safe}}, {6, {blend_add_safe}}};
  for (const auto& [type, functions] : blends) {
    std::set<Pal8> expected;
    for (const blend_pf blend : functions)
      for (Pal8 grey = 0; grey <= 4; ++grey)
        expected.insert(blend(grey, 100, 0));
    EXPECT_EQ(colors_of(type), expected) << type;
  }
  // Type 3 has no entry in the table above. Its colours are 100 plus half of a grey from 0 to 4,
  // rounded down.
  EXPECT_EQ(colors_of(3), (std::set<Pal8>{100, 101, 102}));
}

TEST_F(Effects, NoiseTouchesItsShareOfThePixelsAndNeverStandsStill) {
  const Image black(200, 200);
  const auto noise = make_effect("noise", {{"type", "0"}, {"power", "1000"}, {"chance", "0.25"}});
  const Image first = drawn(*noise, black);
  // A quarter of the 40000 pixels is touched, so about 30000 stay black. The standard deviation is
  // near 87, and 400 leaves more than four of them for chance.
  EXPECT_NEAR(std::ranges::count(first.pixels(), 0), 30000, 400);
  // The same effect gets the same input again, so a difference can only come from new noise.
  EXPECT_NE(drawn(*noise, black), first);
}

TEST_F(Effects, DitherCarriesTheErrorAcrossRowEnds) {
  // The greys 100, 111 and 200 have the levels 114, 127 and 229.
  const Rows plain{{0, 255}, {0, 195}};
  // Mode 2 alternates: its first frame is black and its second equals modes 1 and 5. Mode 3 leaves
  // these four pixels alone, since the frame is too small for it.
  check("fast_dither", {{100, 100}, {111, 111}},
        {
            once({{"mode", "0"}}, {{0, 255}, {0, 222}}),
            once({{"mode", "1"}}, plain),
            once({{"mode", "5"}}, plain),
            {{{"mode", "2"}}, {{{0, 0}, {0, 0}}, plain}},
            once({{"mode", "3"}}, {{100, 100}, {111, 111}}),
        });
  // The level 229 becomes 255, an error of -26. The next pixel drops by half of that, from 100 to
  // 87, and those after it by less and less.
  const Rows spread{{255, 87, 94, 96, 98}};
  // Mode 4 differs from mode 3 in the first frame and equals it in the second, so both frames must
  // come from one effect.
  check("fast_dither", {{200, 100, 100, 100, 100}},
        {once({{"mode", "3"}}, spread), {{{"mode", "4"}}, {{{255, 0, 0, 47, 73}}, spread}}});

  // A frame too small to change still turns the sign, so the next one spreads as mode 3 does.
  const auto flickering = make_effect("fast_dither", {{"mode", "4"}});
  EXPECT_TRUE(same_pixels(drawn(*flickering, image_of({{200, 100, 100, 100}})), image_of({{200, 100, 100, 100}})));
  EXPECT_TRUE(same_pixels(drawn(*flickering, image_of({{200, 100, 100, 100, 100}})), image_of(spread)));
}

// The helper shows one frame of the first colour and then five of the second, and collects what a
// single pixel becomes.
TEST_F(Effects, FadingLeavesTrailsInTheRampOfThePresentFrame) {
  const auto trail = [](const Effect_settings& settings, Pal8 first, Pal8 then) {
    const auto effect = make_effect("fading", settings);
    // Called only for the state it leaves behind: this is the frame that later fades.
    drawn(*effect, Image(1, 1, first));
    Bytes shown(5);
    for (Pal8& pixel : shown)
      pixel = drawn(*effect, Image(1, 1, then))[0];
    return shown;
  };
  // White enters the grey ramp at its end, 222, and loses 45 a frame: 177, 132, 87, 42. The next
  // step would pass zero and stops at 0.
  EXPECT_EQ(trail({}, 255, 0), (Bytes{177, 132, 87, 42, 0}));
  // Mode 2 works upwards: the old black frame rises by 44 each time and holds back the white one.
  EXPECT_EQ(trail({{"mode", "2"}}, 0, 255), (Bytes{44, 88, 132, 176, 220}));
  // Mode 0 multiplies and drops the fraction: 222 * 0.3 gives 66, 66 * 0.3 gives 19, then 5, 1 and
  // 0.
  EXPECT_EQ(trail({{"mode", "0"}, {"power", "0.3"}}, 255, 0), (Bytes{66, 19, 5, 1, 0}));
  // The present pixel is the darkest red, so the trail of white appears as 254, the lightest red,
  // and not as a grey.
  EXPECT_EQ(trail({}, 255, 223).front(), 254);
}

TEST_F(Effects, FadingFollowsItsEditorAndTheCanvas) {
  const auto effect = make_effect("fading");
  drawn(*effect, Image(1, 1, 255));
  // With the white frame still in memory this would be 177. A canvas of another size makes the
  // effect forget it.
  EXPECT_EQ(drawn(*effect, Image(2, 1, 0))[0], 0);
  test::adjust(*effect, {{"mode", "2"}});
  // Had the black frame survived the change of settings, mode 2 would show 44 here, as in the
  // trail above.
  EXPECT_EQ(drawn(*effect, Image(2, 1, 255))[0], 0);
}

// Two engines feed this effect, one for the place of the cut and one for its movement, so the
// helper sets both before drawing.
TEST_F(Effects, CrazyBlurMovesACut) {
  // These states cut 10 pixels at 3 + 48271 % 5 = 4, and move the cut by (2 * 840 / 32767 - 1) * 10 * power.
  const auto blurred = [](Effect_settings settings, const Image& image) {
    rand_fast_engine2.store(1);
    rand_real_fast_engine.store(1);
    // Inserting into a map leaves existing keys alone, so whatever the caller gives wins and these
    // are only defaults.
    settings.insert({{"fragments", "2"}, {"power", "0.9"}, {"side", "0"}});
    return drawn("crazy blur", settings, image);
  };
  const Image row = image_of({{0, 10, 20, 31, 40, 50, 60, 70, 80, 90}});
  // Only the pixel just before the cut changes: 31 at index 3 is replaced by 40 from index 4.
  const Image squeezed = image_of({{0, 10, 20, 40, 40, 50, 60, 70, 80, 90}});
  EXPECT_TRUE(same_pixels(blurred({}, row), squeezed));
  // Side 1 does to columns what side 0 does to rows, so turning both input and expectation must
  // give the same match.
  EXPECT_TRUE(same_pixels(blurred({{"side", "1"}}, rotate_90(row)), rotate_90(squeezed)));
  EXPECT_TRUE(same_pixels(blurred({{"side", "2"}}, row), squeezed)) << "one row is too low to cut";
  EXPECT_TRUE(same_pixels(blurred({{"side", "3"}}, row), row));
  EXPECT_TRUE(same_pixels(blurred({{"power", "0"}}, row), row));
  EXPECT_EQ(blurred({{"mode", "1"}}, row)[1], 13);
}

TEST_F(Effects, CrazyBlurKeepsTheLastColumnOrRowOfItsPass) {
  const Image frame = test::random_image(40, 30);
  for (const int side : {0, 1}) {
    const Image blurred = drawn("crazy blur", {{"fragments", "16"}, {"power", "0.5"}, {"side", text(side)}}, frame);
    // Side 0 works along rows and spares the last column, side 1 works along columns and spares
    // the last row.
    const auto edge = [side](const Image& image) {
      return side == 0 ? cut(image, 39, 0, 1, 30) : cut(image, 0, 29, 40, 1);
    };
    // Without this an effect that did nothing would also pass the comparison of edges.
    EXPECT_NE(blurred, frame) << side;
    EXPECT_TRUE(same_pixels(edge(blurred), edge(frame))) << side;
  }
}

// In mode 1 with power 1 a pixel is the mean of the result before it and the input after it: 160
// fades to 80, 40 and 20. The row end does not stop it, so the next row starts with (20 + 80) / 2
// = 50, then (50 + 4) / 2 = 27.
TEST_F(Effects, HorizontalBlurRunsAcrossRowEnds) {
  const Rows picture{{0, 160, 0}, {0, 80, 4}};
  check("fast_hblur", picture,
        {
            once({{"mode", "0"}, {"power", "2"}}, {{40, 40, 40}, {22, 80, 4}}),
            once({{"mode", "1"}, {"power", "1"}}, {{80, 40, 20}, {50, 27, 27}}),
            once({{"mode", "1"}, {"power", "2"}}, {{40, 30, 62}, {28, 53, 28}}),
            once({{"mode", "2"}, {"power", "1"}}, {{80, 40, 20}, {50, 27, 27}}),
            once({{"mode", "2"}, {"power", "2"}}, {{0, 60, 60}, {32, 60, 32}}),
            once({{"mode", "2"}, {"power", "-1"}}, picture),
        });
  check("fast_hblur", {{0, 160, 223}, {0, 82, 5}}, {once({{"mode", "3"}}, {{0, 160, 48}, {49, 82, 5}})});
}

TEST_F(Effects, GlowEqualsThePlainLoop) {
  // Keeps the red 230 where it occurs and brings other pixels below 100, so that few reds lie
  // among dark greys and their spread can be seen.
  Image sparse = test::random_image(131, 23);
  for (Pal8& pixel : sparse.pixels())
    pixel = pixel == 230 ? pixel : pixel % 100;
  // On even greys the sums lie right at the step between two colours, where any other rounding shows.
  const Image bands = image_by(16, 1400, [](int, int y) { return y / 10; });
  // The smallest frame is 3 by 2 and the largest kernel 50, so samples far outside the picture are
  // covered too.
  for (const Image& frame : {sparse, bands, test::random_image(3, 2)})
    for (const auto& [size, lightness] : {std::pair{7, 1.5}, {4, 2.0}, {1, 4.0}, {0, 1.0}, {3, 0.1}, {50, 1.5}}) {
      Image expected = frame;
      plain_glow(expected, size, lightness);
      EXPECT_TRUE(same_pixels(drawn("glow", {{"size", text(size)}, {"lightness", text(lightness)}}, frame), expected))
          << "size " << size;
    }
}

// At width 6 the row reads 1 1 2 2 3 3 and starts at (3 - 6) / 2 = -1.5, rounded down to -2, which
// leaves 2 2 3 in view. A width of -1 leaves the bare black ground.
TEST_F(Effects, ResizePutsTheScaledFrameOnAGround) {
  const auto sized = [](int width, int height, Effect_settings more) {
    more.insert({{"width", text(width)}, {"height", text(height)}, {"mode", "0"}});
    return more;
  };
  check("resize", nine,
        {
            once(sized(3, 3, {{"mode", "1"}}), nine),
            once(sized(2, 1, {}), {{0, 0, 0}, {1, 2, 0}, {0, 0, 0}}),
            once(sized(1, 1, {{"center", "off"}, {"black_bg", "off"}}),
                 {{1, 255, 255}, {255, 255, 255}, {255, 255, 255}}),
            once(sized(6, 3, {}), {{2, 2, 3}, {5, 5, 6}, {8, 8, 9}}),
            once(sized(-1, 3, {}), Rows(3, Bytes(3))),
        });
  // Mode 1 blends neighbours when it shrinks, so 101 comes out as 50.
  check("resize", {{0, 101, 0}}, {once(sized(2, 1, {{"mode", "1"}}), {{0, 50, 0}})});
}

// The default mirrors left and right. Adding the horizontal switch equals half a turn, so the
// rotation on top of both brings the picture back.
TEST_F(Effects, MirrorCombinesItsSwitches) {
  const Rows turned{{9, 8, 7}, {6, 5, 4}, {3, 2, 1}};
  check("mirror", nine,
        {
            once({}, {{3, 2, 1}, {6, 5, 4}, {9, 8, 7}}),
            once({{"vertical", "off"}, {"horizontal", "on"}}, {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}}),
            once({{"vertical", "off"}, {"rotate", "on"}}, turned),
            once({{"horizontal", "on"}}, turned),
            once({{"horizontal", "on"}, {"rotate", "on"}}, nine),
        });
}

TEST_F(Effects, MirrorEqualsThePlainLoopAtEveryWidth) {
  // Widths around those of the vectors, and rows that must stay in their places.
  for (const int width : {1, 2, 15, 16, 17, 31, 32, 33, 63, 64, 65, 100, 512}) {
    const Image frame = test::random_image(width, 3);
    const Image turned = image_by(width, 3, [&](int x, int y) { return frame(width - 1 - x, y); });
    EXPECT_TRUE(same_pixels(drawn("mirror", {}, frame), turned)) << width;
  }
}

// Pixels that nothing slides onto keep their old value: a shift of -1 turns 4 5 6 into 5 6 6. The
// default behaves as a shift of 2, which puts the 4 in third place. A shift as wide as the picture
// changes nothing, and mode 1 moves odd columns instead of rows.
TEST_F(Effects, StretchSlidesOddLines) {
  const Rows left{{1, 2, 3}, {5, 6, 6}, {7, 8, 9}};
  check("stretch", nine,
        {
            once({}, {{1, 2, 3}, {4, 5, 4}, {7, 8, 9}}),
            once({{"shift", "-1"}}, left),
            once({{"shift", "3"}}, nine),
            once({{"shift", "1"}, {"mode", "1"}}, {{1, 2, 3}, {4, 2, 6}, {7, 5, 9}}),
            once({{"shift", "-2"}, {"mode", "1"}}, {{1, 8, 3}, {4, 5, 6}, {7, 8, 9}}),
        });

  const auto jittery = make_effect("stretch", {{"shift", "-1"}, {"random", "on"}});
  std::set<Pal8> middles;
  for (int i = 0; i < 100; ++i)
    middles.insert(drawn(*jittery, image_of(nine))(1, 1));
  // With random on, the shift of -1 becomes a limit: the middle pixel shows that the row moves
  // left, right or not at all.
  EXPECT_EQ(middles, (std::set<Pal8>{4, 5, 6}));
}

TEST_F(Effects, ShakerBlendsInAShiftedCopy) {
  const Image frame = test::random_image(40, 30);
  // The index is the mode. The last entry is one past the known modes, which falls back to the
  // first function.
  const blend_pf blends[] = {blend_past, blend_avr, blend_avr_max, blend_min, blend_max,
                             blend_diff, blend_and, blend_or,      blend_xor, blend_past};
  for (int mode = 0; mode < std::ssize(blends); ++mode) {
    set_rand_seed(mode + 1);
    // The vertical offset must be drawn before the horizontal one, or the two would trade places
    // with those of the effect.
    const real dy = rand_real_fast(10) - 5;
    Image expected = frame;
    insert(expected, frame, {rand_real_fast(10) - 5, dy}, blends[mode]);
    // Back to the same seed, so the effect draws the very numbers that the expectation used.
    set_rand_seed(mode + 1);
    EXPECT_TRUE(same_pixels(drawn("shaker", {{"offset", "5"}, {"blend_mode", text(mode)}}, frame), expected)) << mode;
  }
  check("shaker", nine, {once({{"offset", "-5"}}, nine)});
}

// Rebuilds the effect from simple steps: cut a block, turn it by its hash and insert it where the
// hash sends it. The combinations cover blocks from tiny to larger than the frame.
TEST_F(Effects, ShufflerEqualsCuttingTurningAndInserting) {
  const Image frame = test::random_image(70, 69);
  kvt::tick_count = 1000;
  for (const int style : {1, 2, 3})
    for (const int side : {2, 7, 55, 200})
      for (const int seed : {97997, -4321, 2'000'000'123})
        for (const int switches : {1, 2, 3, 7}) {
          const bool turn = switches & 1, shuffle = switches & 2, run = switches & 4;
          // Running blocks add the clock times the speed to the seed, here 1000 * 0.5 = 500. The
          // 64-bit sum keeps the products below from overflowing before they are cut to int.
          const std::int64_t s = seed + (run ? 500 : 0);
          // One block more than fits, to cover the rest at the right and bottom: 70 / 7 + 1 = 11
          // columns, the last of them wholly outside.
          const int nx = frame.width() / side + 1, ny = frame.height() / side + 1;
          Image expected = frame;
          for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
              // One hash for each style. It may be negative, and the remainder below then is too,
              // which puts a block off the picture and leaves the frame visible there.
              const int hashes[] = {int(s * ((i >> 4) ^ (j >> 5))) >> 7, int(s ^ (i * j)) >> 5, int(s * (i ^ j)) >> 7};
              const int key = shuffle ? hashes[style - 1] : 0;
              // Cuts from the untouched frame, not from the result, so blocks already placed are
              // not moved a second time.
              insert(expected, rotate_90(cut(frame, i * side, j * side, side, side), turn ? hashes[style - 1] : 0),
                     {(i ^ key) % nx * side, (j ^ key) % ny * side});
            }
          const Effect_settings settings{{"seed", text(seed)},
                                         {"block_size", text(side)},
                                         {"blocks_rotation", text(turn)},
                                         {"blocks_shuffling", text(shuffle)},
                                         {"randomize_blocks", text(run)},
                                         {"randomization_speed", "0.5"},
                                         {"randomization_style", text(style)}};
          ASSERT_TRUE(same_pixels(drawn("shuffler", settings, frame), expected)) << testing::PrintToString(settings);
        }
}

TEST_F(Effects, PixelateMergesSquaresAndHalfSquares) {
  // Blocks at the right and bottom edges count only the pixels they have: in mode 1 the full
  // square gives (10 + 20 + 30 + 40) / 4 = 25, the half one (50 + 70) / 2 = 60.
  check("pixelate", {{10, 20, 50}, {30, 40, 70}, {2, 6, 9}},
        {
            once({{"mode", "0"}}, {{10, 10, 50}, {10, 10, 50}, {2, 2, 9}}),
            once({{"mode", "1"}}, {{25, 25, 60}, {25, 25, 60}, {4, 4, 9}}),
            once({{"mode", "2"}}, {{40, 40, 70}, {40, 40, 70}, {6, 6, 9}}),
        });
}

TEST_F(Effects, PixelsPerFrameShowsAMovingRun) {
  const Rows all{{1, 2, 3, 4, 5}};
  // The run goes on where the last frame ended and wraps, so the third frame shows pixels 5 and 1.
  // A run longer than the picture, or one of 0, shows everything.
  check("pixels per frame", all,
        {
            {{{"pixels_per_frame", "2"}}, {{{1, 2, 0, 0, 0}}, {{0, 0, 3, 4, 0}}, {{1, 0, 0, 0, 5}}}},
            {{{"pixels_per_frame", "7"}}, {all, all}},
            once({{"pixels_per_frame", "0"}}, all),
        });
}

TEST_F(Effects, Display3dBlendsTheFrameOverASmallerDarkerCopy) {
  const Rows picture{{100, 60, 20, 40}, {10, 10, 10, 10}};
  // Mode 5 lies past the known modes and falls back to the first function.
  const blend_pf blends[] = {blend_xor_safe, blend_or_safe, blend_add_safe, blend_max, blend_avr, blend_xor_safe};
  for (int mode = 0; mode < std::ssize(blends); ++mode) {
    // Half the size keeps the pixels 100 and 20, at (1, 0); the shade is 11.
    Image expected = image_of({{0, 89, 9, 0}, {0, 0, 0, 0}});
    blend_image(expected, image_of(picture), blends[mode]);
    const Effect_settings settings{{"depth", "0.5"}, {"Bg_shading", "0.05"}, {"blend_mode", text(mode)}};
    EXPECT_TRUE(same_pixels(drawn("3D display", settings, image_of(picture)), expected)) << mode;
  }
  // Mode 1 smooths the small copy, which turns 101 into 50 as in the resize test; 101 + 50 is 151.
  check("3D display", {{0, 101, 0}, {0, 0, 0}},
        {once({{"depth", "0.7"}, {"Bg_shading", "0"}, {"mode", "1"}}, {{0, 151, 0}, {0, 0, 0}})});
}

// Pixels once shown stay while later frames add more, so the picture is complete after as many
// frames as there are groups of lines.
TEST_F(Effects, InterlacerBuildsThePictureUpFromBlack) {
  const Rows four{{1, 2}, {3, 4}};
  check("interlacer", four,
        {
            {{}, {{{1, 2}, {0, 0}}, four}},
            {{{"lines", "1"}, {"column", "0"}}, {{{1, 0}, {3, 0}}, four}},
            {{{"lines", "1"}}, {{{1, 0}, {0, 0}}, {{1, 2}, {0, 0}}, {{1, 2}, {3, 0}}, four}},
            once({{"lines", "-1"}}, four),
        });

  const auto effect = make_effect("interlacer", {{"column", "0"}});
  drawn(*effect, image_of(four));
  EXPECT_EQ(effect->params()[1]->get_value(), "1");
  EXPECT_EQ(sketch(drawn(*effect, image_of(nine))), (Strs{"123", "...", "789"})) << "a new size starts anew";
  test::adjust(*effect, {{"column", "2"}});
  // The third row was visible before the adjustment and is gone now, so new settings start from
  // black again too.
  EXPECT_EQ(sketch(drawn(*effect, image_of(nine))), (Strs{"123", "...", "..."}));
}

// The defaults darken odd rows by 55, line type 1 takes columns, and type 2 takes both. Without
// shading the same 55 is added, giving 155.
TEST_F(Effects, ScanlineShadesOddLines) {
  check("scanline", Rows(2, Bytes(3, 100)),
        {
            once({}, {{100, 100, 100}, {45, 45, 45}}),
            once({{"line_type", "1"}, {"shading", "off"}}, {{100, 155, 100}, {100, 155, 100}}),
            once({{"line_type", "2"}, {"intense", "1"}}, {{100, 0, 100}, {0, 0, 0}}),
        });
}

// The expectation walks over its own result, not the original, so a pixel lit by an earlier flash
// can flash in turn. Of the three spots only 255 and 180 start above the limit of 0.75; 160 / 222
// is 0.72.
TEST_F(Effects, FlashesLightEveryBrightPixelAsThePassFindsIt) {
  Image frame(60, 50, 10);
  frame(20, 20) = pal8::white;
  frame(50, 5) = 180;
  frame(5, 40) = 160;
  build_light_spot_cache();
  for (const auto& [type, halo, radius] : {std::tuple{0, false, 16}, {1, false, 16}, {0, true, 16}, {0, true, 500}}) {
    set_rand_seed(3);
    Image expected = frame;
    Light light{.flags = {true, true, false, true, type == 0, true, !halo}};
    for (int i = 0; i < expected.size(); ++i)
      if (const float lightness = pal8_lightness[expected[i]]; lightness >= 0.75) {
        // Dimmer pixels make smaller flashes: 180 has a lightness of 0.81, so 16 * 0.81 is cut to
        // 12.
        light.radius = static_cast<int>(radius * lightness);
        light.draw(expected, {i % frame.width(), i / frame.width()});
      }
    ASSERT_NE(expected, frame);
    // Remembered to show below that the effect takes exactly as many random numbers as this loop,
    // not just the same first ones.
    const auto next_random = rand_real_fast_step();
    set_rand_seed(3);
    const Effect_settings settings{
        {"type", text(type)}, {"halo", text(halo)}, {"radius", text(radius)}, {"chance", "1"}};
    EXPECT_TRUE(same_pixels(drawn("flashes", settings, frame), expected)) << type << halo;
    EXPECT_EQ(rand_real_fast_step(), next_random);
  }
}

TEST_F(Effects, FlashesHappenWithTheirChance) {
  // A flash of radius 1 whitens its own pixel and is too faint to touch the next.
  const Effect_settings settings{{"radius", "1"}, {"chance", "0.3"}};
  // The lightest grey has full lightness, so the radius stays 1. Anything darker would have it cut
  // to 0.
  const Image flashed = drawn("flashes", settings, Image(200, 200, pal8::grey_end));
  // 40000 * 0.3 is 12000, with a standard deviation of about 92.
  EXPECT_NEAR(std::ranges::count(flashed.pixels(), pal8::white), 12000, 800);
}
