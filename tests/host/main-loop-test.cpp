/*
 * Runs a Main_loop against a simulated clock, so the results do not depend on the machine's speed.
 * Each pass adds its cost to the clock and calls run_pass, which calls back into step and
 * show_frame; these add their own costs and count themselves. A test sets costs and program-wide
 * settings first, then compares the counts with the nominal 240 steps and 360 frames a second.
 */
#include "host/main-loop.hpp"

#include <gtest/gtest.h>

#include "core/keys.hpp"
#include "core/timing.hpp"
#include "util/delay.hpp"

namespace {

/// A machine whose clock moves only by what a pass and a frame are said to cost.
class MainLoop : public testing::Test, private Loop_client {
protected:
  void run_passes(int count) {
    for (int i = 0; i < count; ++i) {
      clock += pass_cost;
      m_loop.run_pass();
    }
  }

  void run_until(Seconds time) {
    while (clock < time)
      run_passes(1);
  }

  /// The longest time without a frame since the last call, the time since the last frame included.
  Seconds take_longest_frame_gap() {
    const Seconds gap = std::max(m_longest_frame_gap, clock - m_last_frame);
    m_longest_frame_gap = 0;
    return gap;
  }

  Seconds clock = 0;
  Seconds pass_cost = 0.00001;
  Seconds frame_cost = 0;
  Seconds step_cost = 0;
  int steps = 0;
  int frames = 0;
  int step_limit = std::numeric_limits<int>::max();

private:
  Seconds now() const override { return clock; }
  bool is_running() const override { return steps < step_limit; }
  void poll_events() override {}

  void step(Delta_time dt) override {
    EXPECT_EQ(dt, 1.0 / kvt::target_ups);
    clock += step_cost;
    ++steps;
  }

  void show_frame() override {
    m_longest_frame_gap = std::max(m_longest_frame_gap, clock - m_last_frame);
    clock += frame_cost;
    // Taken after the cost is added, so a gap runs from the end of one frame to the start of the
    // next.
    m_last_frame = clock;
    ++frames;
  }

  Seconds m_last_frame = 0;
  Seconds m_longest_frame_gap = 0;
  // Declared last, so the clock and the counters are initialised before the loop receives its
  // client.
  Main_loop m_loop{*this};
};

TEST_F(MainLoop, KeepsAndMeasuresTheNominalRates) {
  run_until(2.001);
  EXPECT_NEAR(frames, 720, 4);
  EXPECT_NEAR(steps, 480, 4);
  EXPECT_NEAR(graphic::cur_fps, 360, 3);
  EXPECT_NEAR(kvt::cur_ups, 240, 3);
  EXPECT_NEAR(graphic::last_frame_interval, 1.0 / 360, 2 * pass_cost);
}

TEST_F(MainLoop, FramePacingGivesOnePeriodToAFrameHoweverSlow) {
  frame_cost = 0.01;
  run_until(1);
  EXPECT_NEAR(frames, 100, 1);
  // Each frame moves the game on by 1/360 s although it took 0.01 s, so 100 frames bring about 67
  // steps: the game slows down.
  EXPECT_NEAR(steps, 100 * 240 / 360, 2);
}

TEST_F(MainLoop, WhileLaggingFollowsTheClockAndDrawsOneFrameInFour) {
  graphic::render_lag = true;
  frame_cost = 0.01;
  run_until(2);
  EXPECT_NEAR(steps, 480, 5);
  // Rounded up, because the first of each four is drawn: five counted frames give two drawn ones.
  EXPECT_EQ(frames, (graphic::frame_count + 3) / 4);

  graphic::frame_skip = std::numeric_limits<std::uint32_t>::max();
  const int before = frames;
  run_until(3);
  EXPECT_EQ(frames, before);
}

TEST_F(MainLoop, AStallBringsNoBurstOfSteps) {
  graphic::set_wait_frame(false);
  pass_cost = 0.5;
  run_passes(2);
  EXPECT_EQ(kvt::real_dt, 0.5);
  // Half a second would be 120 steps at the full rate; the whole-number division allows 4.
  EXPECT_EQ(steps, 240 / 54);
}

TEST_F(MainLoop, StepsThatCannotKeepUpGiveWayToFrames) {
  // At 1,000 a second the steps take half of the time, and all run; at the highest rate one frame period would
  // need six million of them, and so nearly six seconds, for each frame.
  struct Case {
    int ups;
    Seconds step_cost;
    int least_steps, most_steps;
    Seconds longest_gap;
  };
  for (const Case& rate : {Case{1000, 0.0005, 1990, 2010, 0.01},
                           Case{std::numeric_limits<int>::max(), 0.000001, 1'000'000, 3'000'000, 0.3}}) {
    kvt::set_target_ups(rate.ups);
    step_cost = rate.step_cost;
    steps = 0;
    // The result is dropped; the call clears the longest gap left by the rate before.
    take_longest_frame_gap();
    run_until(clock + 2);
    EXPECT_GE(steps, rate.least_steps) << rate.ups;
    EXPECT_LE(steps, rate.most_steps) << rate.ups;
    EXPECT_LT(take_longest_frame_gap(), rate.longest_gap) << rate.ups;
  }
}

TEST_F(MainLoop, AnExitStopsTheRemainingStepsOfThePass) {
  // One second owed is 240 steps, so the loop has to ask is_running between steps to stop at two.
  kvt::update_lag = 1;
  step_limit = 2;
  run_passes(1);
  EXPECT_EQ(steps, 2);
}

TEST_F(MainLoop, WithNothingToDrawOnTheGameGoesOn) {
  graphic::drawable = false;
  run_until(1);
  EXPECT_EQ(frames, 0);
  EXPECT_NEAR(steps, 240, 1);
}

TEST_F(MainLoop, WithoutALimitEveryPassDraws) {
  graphic::disable_frame_limit = true;
  run_passes(100);
  EXPECT_EQ(frames, 100);
  // A hundred passes take 0.001 s, less than the 1/240 s of one step.
  EXPECT_EQ(steps, 0);
}

TEST_F(MainLoop, StepByStepRunsOnlyWhileAKeyIsHeld) {
  kvt::step_by_step = true;
  run_until(1);
  EXPECT_EQ(steps, 0);
  key_state(kvt::keycode::mode).pressed = true;
  run_until(1.5);
  // Only the half second with the key held counts; the second before it is not made up.
  EXPECT_NEAR(steps, 120, 2);
  EXPECT_TRUE(key_state(kvt::keycode::mode).was_pressed);
}

TEST_F(MainLoop, SleepsThroughTheSpareTimeOnlyWhenAsked) {
  static Seconds slept;
  slept = 0; // a repeated run finds the last one's
  kvt::delay_fn = [](Seconds time) { slept = time; };
  kvt::delay_correction = 0.001;
  graphic::set_target_fps(100);
  run_passes(1);
  EXPECT_EQ(slept, 0);
  graphic::cpu_safe = true;
  run_passes(1);
  // At 100 frames a second the period is 0.01 s, and the correction is taken off the wait.
  EXPECT_NEAR(slept, 0.01 - 0.001, 2 * pass_cost);
}

TEST_F(MainLoop, SleepingKeepsTheRatesAtALowFrameLimit) {
  static Seconds* time;
  // Set on each run, since every test has a fixture, and so a clock, of its own. The delay moves
  // that clock on by the whole wait.
  time = &clock;
  kvt::delay_fn = [](Seconds wait) { *time += wait; };
  graphic::cpu_safe = true;
  for (const int limit : {30, 10}) { // with frame pacing and without
    graphic::set_target_fps(limit);
    frames = steps = 0;
    run_until(clock + 10);
    EXPECT_NEAR(frames, 10 * limit, 2) << limit;
    EXPECT_NEAR(steps, 2400, 20) << limit;
  }
}

} // namespace
