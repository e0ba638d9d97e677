// What the rest of the game relies on in the shipped colour tables.

#include "core/resources.hpp"
#include "engine/graphic/util/blend.hpp"
#include "support/engine.hpp"
#include "support/expect.hpp"
#include "support/paths.hpp"

namespace {

// Maps each colour to itself, to give loops a range over all of them. An 8-bit counter could not
// do it, as it wraps to 0 before it can pass 255.
constexpr Color_map all_colors = make_color_map([](Pal8 color) { return color; });

// Starts the engine before each test, so that the tests find the colour tables in place.
struct Color_tables : testing::Test {
  void SetUp() override { test::init_engine(); }
};

} // namespace

TEST_F(Color_tables, NeutralOperandsChangeNothing) {
  const std::pair<const char*, Pal8> neutral[] = {
      {"blend_max", 0},        {"blend_min", 255},     {"blend_sub_safe", 0}, {"blend_add_safe", 0},
      {"blend_diff", 0},       {"blend_and", 255},     {"blend_or_safe", 0},  {"blend_xor_safe", 0},
      {"blend_and_safe", 255}, {"blend_mul_safe", 255}};
  for (const auto& [name, in] : neutral)
    for (const Pal8 bg : all_colors) {
      // White and the lightest grey look alike.
      const Pal8 result = find_blend_f(name)(in, bg, 0);
      // The one permitted change: a "_safe" function may turn the grey 222 into 255 when the
      // operand is white.
      const bool whitened = in == 255 && bg == 222 && result == 255 && Str_view(name).ends_with("_safe");
      ASSERT_TRUE(result == bg || whitened) << name << " over " << +bg;
    }
}

// The inversion stays within the ramp and mirrors the lightness, so it can be applied to greys and
// reds alike.
TEST_F(Color_tables, Identities) {
  for (const Pal8 p : all_colors) {
    SCOPED_TRACE(+p);
    ASSERT_EQ(blend_max(255, p), 255);
    ASSERT_EQ(blend_min(0, p), 0);
    ASSERT_EQ(blend_and(0, p), 0);
    ASSERT_EQ(blend_or_safe(p, 0), p);
    ASSERT_EQ(blend_avr(p, p), p);
    ASSERT_EQ(blend_diff(255, p), table_inv_safe[p]);
    ASSERT_EQ(is_red(table_inv_safe[p]), is_red(p));
    ASSERT_NEAR(pal8_lightness[table_inv_safe[p]], 1 - pal8_lightness[p], 1e-6);
    if (!is_red(p)) {
      // The darkest red has no lightness, so it wins only against black.
      ASSERT_EQ(blend_max(223, p), p == 0 ? 223 : p);
      // Red as an operand moves a grey to the red ramp at the same lightness: the grey 111 is half
      // light and lands near 223 + 15.5 = 238.5.
      ASSERT_NEAR(blend_and_safe(254, p), 223 + pal8_lightness[p] * 31, 0.6);
    }
  }
  EXPECT_EQ(table_inv_safe[0], 255);
  EXPECT_EQ(blend_diff(254, 0), 254);
  // The functions without "_safe" wrap like bytes: 300 becomes 44, and 10 - 30 = -20 becomes 236.
  EXPECT_EQ(blend_add(200, 100), 44);
  EXPECT_EQ(blend_sub(30, 10), 236);
}

TEST_F(Color_tables, RulesForEveryPair) {
  for (const Pal8 in : all_colors)
    for (const Pal8 bg : all_colors) {
      const float sum = pal8_lightness[bg] + pal8_lightness[in];
      const float difference = pal8_lightness[bg] - pal8_lightness[in];
      const Pal8 darker = blend_sub_safe(in, bg);
      const Pal8 lighter = blend_add_safe(in, bg);
      // The error allowed is one step of the ramp that the result lies in, and red has far fewer
      // steps than grey.
      const auto step = [](Pal8 color) { return is_red(color) ? 1.f / 31 : 1.f / 222; };
      ASSERT_EQ(is_red(darker), is_red(bg));
      ASSERT_NEAR(pal8_lightness[darker], std::max(difference, 0.f), step(darker));
      ASSERT_NEAR(pal8_lightness[lighter], std::min(sum, 1.f), step(lighter));
      // Red below stays red when lightened. A grey may turn red, so only this direction is
      // checked.
      ASSERT_TRUE(is_red(lighter) || !is_red(bg));
      ASSERT_EQ(blend_avr_max(in, bg), blend_max(blend_avr(in, bg), bg));
      // A strength outside 0 to 255 acts like the nearest end of that range.
      ASSERT_EQ(blend_alpha(in, bg, -5), bg);
      ASSERT_EQ(blend_alpha(in, bg, 300), in);
      ASSERT_EQ(blend_fade_out_max(in, bg, -1), bg);
      ASSERT_EQ(blend_fade_out_max(in, bg, 256), blend_max(in, bg));
    }
}

TEST_F(Color_tables, RepeatedFadesEndInBlack) {
  for (const Pal8 start : {222, 254, 255}) {
    Pal8 darkened = start, averaged = start;
    // Taking 1 from 222 needs exactly 222 rounds. The average must round down, or it would stop at
    // 1.
    for (int i = 0; i < 222; ++i) {
      darkened = blend_sub_safe(1, darkened);
      averaged = blend_avr(0, averaged);
    }
    // A red stays red while it darkens and ends at 223, so the check is for looking black, not for
    // 0.
    EXPECT_TRUE(is_black(darkened) && is_black(averaged)) << +start;
  }
}

TEST_F(Color_tables, ReadablePanelsAreDarkAndTheirTextIsLight) {
  for (const Pal8 bg : all_colors) {
    ASSERT_LT(pal8_lightness[blend_readable(0, bg)], 1 / 3.f);
    ASSERT_LT(pal8_lightness[blend_readable(223, bg)], 1 / 3.f);
  }
  EXPECT_NEAR(pal8_lightness[blend_readable(255, 0)], 0.75, 0.1);
}

TEST_F(Color_tables, ShortOrMissingFileIsNamed) {
  const Temp_install install;
  // Without the archive the tables are looked for in the empty temporary folder, and the first one
  // missing is named.
  kvt::archive.reset();
  EXPECT_TRUE(has_text(error_of(load_color_tables), "table_inv.dat"));

  const Str folder = install.path() + "resources/graphic/color tables/";
  write_text(folder + "table_inv.dat", "any size will do");
  // One byte short of a table of 256 colours. The file before it is shorter still but passes, so
  // the error has to name this one.
  write_text(folder + "table_inv_safe.dat", Str(255, 'x'));
  EXPECT_TRUE(has_text(error_of(load_color_tables), "\"graphic/color tables/table_inv_safe.dat\" is too short"));
}
