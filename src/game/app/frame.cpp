/*
 * Composes one frame and times it. The layers go from the scene up to the post-effects, each
 * working on what the earlier ones left on the canvas, so the effects reach everything.
 */
#include "game/app/frame.hpp"

#include "core/hooks.hpp"
#include "core/task.hpp"
#include "core/timing.hpp"
#include "engine/graphic/epge/epge-chain.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "game/app/debug-overlay.hpp"
#include "game/scene/scene-mgr.hpp"
#include "game/util/message-mgr.hpp"

namespace {

// The share of an update step that has passed: with steps of 0.02 s, 0.005 s after the last update
// gives 0.25. A late update holds it just below 1.
double step_fraction(Seconds now) {
  constexpr double almost_one = 0.9999999;
  if (kvt::target_update_time == 0)
    return 0;
  return std::clamp((now - kvt::last_update_time) / kvt::target_update_time, 0.0, almost_one);
}

void draw_layers(Image& canvas) {
  if (const auto scene = kvt::scene_mgr.get_current())
    scene->draw(canvas);
  if (graphic::show_fps)
    draw_debug_overlay(canvas);
  if (graphic::draw_border)
    draw_rect(canvas, {0, 0, canvas.width(), canvas.height()}, pal8::white);
  kvt::task_mgr.draw(canvas);
  if (kvt::message_mgr)
    kvt::message_mgr->draw(canvas);
  apply_epges(canvas, kvt::real_dt);
}

/// Frame pacing would slow the game down with the frames, so a slow one suspends it.
void detect_render_lag() {
  const bool slow = kvt::real_dt >= graphic::lag_frame_time;
  if (slow) {
    graphic::render_lag = true;
    // Each slow frame restarts the countdown, so `render_lag` outlasts the slow frames, while
    // `wait_frame` returns with the first quick one if `wait_frame_bak` is set.
    graphic::autoopt_timer = graphic::autoopt_timeout_max;
  }
  graphic::wait_frame = !slow && graphic::wait_frame_bak;
}

} // namespace

void draw_game() {
  const Seconds start = kvt::get_time();
  graphic::lerp_alpha = step_fraction(start);
  draw_layers(*graphic::canvas);
  graphic::soft_draw_time = kvt::get_time() - start;
  detect_render_lag();
}
