#pragma once
#include <optional>

#include "util/types.hpp"

/// What the main loop drives.
class Loop_client {
public:
  virtual Seconds now() const = 0;
  virtual bool is_running() const = 0;
  virtual void poll_events() = 0;
  virtual void step(Delta_time dt) = 0;
  /// Draws a frame and puts it on the screen.
  virtual void show_frame() = 0;

protected:
  ~Loop_client() = default;
};

/// Decides when to update, draw, skip a frame or sleep, and keeps the measurements of core/timing.hpp.
///
/// With frame pacing every drawn frame advances the game by exactly one frame period, which makes motion even.
/// Without it, as while rendering lags, the game follows the wall clock.
class Main_loop {
public:
  explicit Main_loop(Loop_client& client);

  void run_pass();

private:
  void feed_update_clock();
  void run_due_steps();
  void decide_frame();
  void take_due_frame();
  void sleep_until_next_frame() const;
  void measure_pass();

  Loop_client& m_client;
  Seconds m_pass_start;
  std::optional<Seconds> m_last_frame_time;
  Seconds m_frame_timer = 0;  ///< gathered towards the next frame
  bool m_frame_drawn = false; ///< a frame has been shown that the update clock has not been paid for yet

  Seconds m_rate_timer = 0; ///< the period over which the two counts were taken
  unsigned m_frames = 0;
  unsigned m_steps = 0;
};
