#include "host/main-loop.hpp"

#include <algorithm>
#include <cmath>

#include "core/step.hpp"
#include "core/timing.hpp"
#include "util/delay.hpp"

namespace {

constexpr Seconds min_safe_dt = 0.000001;
constexpr Seconds max_safe_dt = 1.0 / 54;
/// A pass counts for `max_safe_dt` at most, so a longer sleep would lose time and slow the game down.
constexpr Seconds longest_sleep = 1.0 / 60;
constexpr Seconds rate_period = 1;
/// The steps of one pass give way to the frame after this long, and the rest of the backlog is dropped. A machine
/// that keeps up with the update rate never comes near it. Beyond, as at millions of steps a second, a pass would
/// not end for seconds; so the game slows down, as it does when a pass takes longer than `max_safe_dt`.
constexpr Seconds longest_steps = 0.25;

bool skips_frames() {
  return graphic::frame_skip != 0 && (!graphic::auto_frame_skip || graphic::render_lag);
}

bool paces_by_frames() {
  return graphic::wait_frame && graphic::drawable && !graphic::disable_frame_limit && !skips_frames();
}

} // namespace

Main_loop::Main_loop(Loop_client& client) : m_client(client), m_pass_start(client.now()) {}

void Main_loop::run_pass() {
  m_client.poll_events();
  feed_update_clock();
  run_due_steps();
  if (graphic::drawable)
    decide_frame();
  measure_pass();
}

void Main_loop::feed_update_clock() {
  if (!paces_by_frames()) {
    kvt::update_lag += kvt::safe_dt;
  } else if (m_frame_drawn) {
    kvt::update_lag += graphic::vsync ? graphic::vsync_frame_time : graphic::frame_time;
    m_frame_drawn = false;
  }
}

void Main_loop::run_due_steps() {
  const Seconds start = m_client.now();
  while (kvt::update_lag >= kvt::target_update_time && m_client.is_running()) {
    if (m_client.now() - start > longest_steps) {
      kvt::update_lag = 0;
      return;
    }
    kvt::update_lag -= kvt::target_update_time;
    m_client.poll_events();
    run_keyed_step([this](Delta_time dt) {
      m_client.step(dt);
      ++m_steps;
    });
  }
}

void Main_loop::decide_frame() {
  m_frame_timer += kvt::safe_dt;
  if (!m_last_frame_time)
    m_last_frame_time = m_client.now();
  if (m_frame_timer >= graphic::frame_time || graphic::disable_frame_limit)
    take_due_frame();
  else if (graphic::cpu_safe)
    sleep_until_next_frame();
}

void Main_loop::take_due_frame() {
  m_frame_timer = 0;
  graphic::skip_cur_frame = skips_frames() && graphic::frame_count % (std::uint64_t{graphic::frame_skip} + 1) != 0;
  if (!graphic::skip_cur_frame) {
    m_client.show_frame();
    ++m_frames;
    m_frame_drawn = true;
  }
  ++graphic::frame_count;

  const Seconds now = m_client.now();
  graphic::last_frame_interval = now - m_last_frame_time.value_or(now);
  m_last_frame_time = now;
}

void Main_loop::sleep_until_next_frame() const {
  const Seconds spare = graphic::frame_time - (m_frame_timer + kvt::update_lag);
  const Seconds wait = std::clamp(spare, 0.0, longest_sleep) - kvt::delay_correction;
  if (wait > 0)
    kvt::delay_fn(wait);
}

void Main_loop::measure_pass() {
  const Seconds now = m_client.now();
  const Seconds elapsed = now - m_pass_start;
  m_pass_start = now;

  graphic::effect_timer = std::fmod(graphic::effect_timer + elapsed, 1.0);
  kvt::real_dt = elapsed;
  kvt::safe_dt = std::clamp(elapsed, min_safe_dt, max_safe_dt);

  m_rate_timer += elapsed;
  if (m_rate_timer > rate_period) {
    graphic::cur_fps = m_frames / m_rate_timer;
    kvt::cur_ups = m_steps / m_rate_timer;
    m_frames = m_steps = 0;
    m_rate_timer -= rate_period;
  }
}
