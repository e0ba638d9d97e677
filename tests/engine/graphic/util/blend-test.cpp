/*
 * Checks the lookup of blend functions by name, which blacks they treat as transparent, and how
 * the rotating blends depend on graphic::effect_timer. That timer is global, so each row sets it
 * before calling its blend.
 */
#include "engine/graphic/util/blend.hpp"

#include <set>

#include "core/timing.hpp"
#include "support/engine.hpp"
#include "support/expect.hpp"

TEST(Blend, ThirtyAreRegisteredByName) {
  std::set<blend_pf> found;
  for (const Named_blend& blend : named_blends())
    found.insert(find_blend_f(blend.name));
  // The set merges equal pointers, so two names that lead to one function would lower the count.
  EXPECT_EQ(found.size(), 30U);
  EXPECT_TRUE(find_blend_f("blend_add") == blend_add);
  EXPECT_EQ(error_of([] { find_blend_f("blend_alpha"); }), "blend_f по имени blend_alpha не найден");
}

TEST(Blend, WhichBlacksAreTransparent) {
  test::init_engine();
  EXPECT_EQ(blend_no_black(0, 90), 90);
  EXPECT_EQ(blend_no_black(223, 90), 90);
  EXPECT_EQ(blend_no_black(1, 90), 1);
  EXPECT_EQ(blend_diff_no_black(0, 90), 90);
  EXPECT_EQ(blend_diff_no_black(223, 90), blend_diff(223, 90));
}

TEST(Blend, ColoursCycleWithTheEffectTimer) {
  // The x4 and x16 kinds multiply the timer: 0.375 * 4 = 1.5 keeps the fraction 0.5, and 0.5 * 222
  // = 111. For blend_rotate_safe, 100 + 0.9 * 222 = 299.8, and 222 less gives 77.
  const struct {
    blend_pf blend;
    double timer;
    Pal8 in;
    int phase;
    Pal8 expected;
  } cases[] = {
      {blend_rotate, 0.5, 0, 0, 127},
      {blend_rotate, 0, 222, 0, 221},
      {blend_rotate, 0, 0, 2, 69},
      {blend_rotate, 0, 0, -1, 222},
      {blend_rotate_x4, 0.125, 0, 0, 127},
      {blend_rotate_x16, 0.125, 0, 0, 254},
      {blend_rotate_safe, 0.9, 100, 0, 77},
      {blend_rotate_safe, 0.9, 230, 0, 254},
      {blend_rotate_safe, 0, 10, -1, 0},
      {blend_rotate_safe, 0.05, 223, 0, 235},
      {blend_rotate_x4_safe, 0.375, 0, 0, 111},
      {blend_rotate_x16_safe, 0.1, 0, 0, 133},
  };
  for (const auto& row : cases) {
    graphic::effect_timer = row.timer;
    EXPECT_EQ(row.blend(row.in, 50, row.phase), row.expected) << "row " << &row - cases;
  }
}
