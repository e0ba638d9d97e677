/*
 * Checks how vsync, the frame limit and the times derived from them follow one another. They are
 * globals of `graphic`, so a test sets the monitor rates it depends on before it calls a setter.
 */
#include "core/timing.hpp"

#include <gtest/gtest.h>

#include <new>

#include "core/hooks.hpp"
#include "support/expect.hpp"
#include "util/error.hpp"

using namespace graphic;

TEST(Frame_rate, VsyncAndTheLimitKeepEachOtherInStep) {
  monitor_rate = 144;
  disable_frame_limit = true;
  set_vsync(true);
  EXPECT_EQ(target_fps, 144);
  EXPECT_FALSE(disable_frame_limit);
  EXPECT_EQ(lag_frame_time, 1.1111111111111112 / 144);

  // Choosing a limit switches vsync off. The lag time is that of nine tenths of the rate: 30 gives
  // 1/27.
  set_target_fps(30);
  EXPECT_FALSE(vsync);
  EXPECT_DOUBLE_EQ(lag_frame_time, 1.0 / 27);
  EXPECT_TRUE(wait_frame);
  // 30 is the lowest limit that still waits for a frame.
  set_target_fps(29);
  EXPECT_FALSE(wait_frame || wait_frame_bak);
}

TEST(Frame_rate, ALimitThatWouldHangTheLoopIsTwiceTheReportedRateAndAtLeast90) {
  struct Case {
    int reported_rate;
    int fps;
    int expected;
  };
  // Doubling 30 gives 60, so the floor of 90 applies; 45 just meets it and 144 gives 288.
  for (const Case& test : {
           Case{0, 0, 90}, // the 60 Hz assumed for a monitor that tells nothing is not taken for its rate
           Case{30, -5, 90},
           Case{45, 0, 90},
           Case{144, 0, 288},
       }) {
    reported_monitor_rate = test.reported_rate;
    monitor_rate = test.reported_rate > 0 ? test.reported_rate : 60;
    set_target_fps(test.fps);
    EXPECT_EQ(target_fps, test.expected) << test.reported_rate;
    EXPECT_EQ(frame_time, 1.0 / test.expected) << test.reported_rate;
  }
}

TEST(Frame_rate, OnlyTheHostsOwnRefusalOfVsyncIsLoggedAndPassedOver) {
  monitor_rate = 60;
  set_target_fps(60);
  // Stands in for the host. The Russian log text says that vsync was not switched.
  kvt::set_vsync = [](bool) { throw kvt::Error("the window system refused"); };
  EXPECT_TRUE(has_text(log_of([] { set_vsync(true); }), "vsync не переключён: the window system refused"));
  EXPECT_TRUE(vsync) << "the setting stays as asked";

  // Anything else is no refusal of vsync.
  kvt::set_vsync = [](bool) { throw std::bad_alloc(); };
  EXPECT_THROW(set_vsync(false), std::bad_alloc);
}
