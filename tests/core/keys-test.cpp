#include "core/keys.hpp"

#include <gtest/gtest.h>

namespace {

/// Plays `events` on one key: 'v' it goes down, '^' it goes up, '.' a step runs.
/// Gives what each step saw: 'P' a new press, 'h' a held key, '-' none.
Str steps_seeing(Str_view events, kvt::keycode key = kvt::keycode::left) {
  key_state(key) = {};
  Str seen;
  for (const char event : events) {
    if (event != '.') {
      report_key(key, event == 'v');
      continue;
    }
    seen += is_just_pressed(key) ? 'P' : is_pressed(key) ? 'h' : '-';
    end_key_step();
  }
  return seen;
}

} // namespace

TEST(Keys, ATapBetweenTwoStepsLastsForOneStep) {
  EXPECT_EQ(steps_seeing("v^..v^.."), "P-P-");
  EXPECT_EQ(steps_seeing("v..^."), "Ph-") << "a key that a step has seen goes up at once";
  EXPECT_EQ(steps_seeing("v^v..^."), "Ph-") << "the tap must not end the hold that follows it";
  EXPECT_EQ(steps_seeing("^."), "-");
}

TEST(Keys, EveryKeyLetGoAndPressedAgainBetweenTwoStepsIsPressedAnew) {
  for (std::size_t id = 0; id < kvt::key_count; ++id) {
    const auto key = static_cast<kvt::keycode>(id);
    EXPECT_EQ(steps_seeing("v.^v^..", key), "PP-") << "key " << id << ", let go, tapped and let go";
    EXPECT_EQ(steps_seeing("v.^v..", key), "PPh") << "key " << id << ", let go and held again";
    EXPECT_EQ(steps_seeing("v.vv.", key), "Ph") << "key " << id << ", its repeats";
  }
}
