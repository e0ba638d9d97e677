#include "core/timing.hpp"

#include <gtest/gtest.h>

using namespace graphic;

TEST(Frame_rate, VsyncAndTheLimitKeepEachOtherInStep) {
  monitor_rate = 144;
  disable_frame_limit = true;
  set_vsync(true);
  EXPECT_EQ(target_fps, 144);
  EXPECT_FALSE(disable_frame_limit);
  EXPECT_EQ(lag_frame_time, 1.1111111111111112 / 144);

  set_target_fps(30);
  EXPECT_FALSE(vsync);
  EXPECT_DOUBLE_EQ(lag_frame_time, 1.0 / 27);
  EXPECT_TRUE(wait_frame);
  set_target_fps(29);
  EXPECT_FALSE(wait_frame || wait_frame_bak);
}

TEST(Frame_rate, ALimitThatWouldHangTheLoopIsReplaced) {
  set_target_fps(0);
  EXPECT_EQ(target_fps, 120);
  monitor_rate = 30;
  set_target_fps(-5);
  EXPECT_EQ(frame_time, 1.0 / 90);
}
