/*
 * Runs one step of the game and records when it ended and how long it took. Errors are checked
 * after the tasks and scenes, so a warning raised by them reaches the scene manager in the same
 * step. `start_game` has to come first, since the message manager is used without a null test.
 */
#include "game/app/update.hpp"

#include <algorithm>
#include <utility>

#include "core/game-settings.hpp"
#include "core/hooks.hpp"
#include "core/locale.hpp"
#include "core/step.hpp"
#include "core/timing.hpp"
#include "game/scene/scene-cmd.hpp"
#include "game/scene/scene-mgr.hpp"
#include "game/scene/scene-msgbox-enter.hpp"
#include "game/util/message-mgr.hpp"
#include "game/util/replay.hpp"
#include "util/log.hpp"

namespace {

void run_down_render_lag(Delta_time dt) {
  // Stopping at exactly 0 is what lets the equality test below work.
  graphic::autoopt_timer = std::max(graphic::autoopt_timer - dt, 0.0);
  if (graphic::autoopt_timer == 0)
    graphic::render_lag = false;
}

void record_replay_keys() {
  using enum kvt::keycode;
  if (!enable_replay || !kvt::replay)
    return;
  Replay::Keys keys;
  for (const auto key :
       {up, down, left, right, escape, enable, focus, mode, bomb, shoot, fullscreen, show_fps, text_delete})
    if (is_pressed(key))
      keys.push_back(key);
  // Pushed even when no key is down, so each recorded step makes one entry.
  kvt::replay->push(keys);
}

void check_errors() {
  constexpr Seconds sound_error_timeout = 15;
  // Clears the flag while reading it, so one failure does not open a box on every step.
  if (std::exchange(kvt::sound_device_error, false)) {
    const utf32 text = get_locale_str("sound_settings.device_init_error");
    kvt::scene_mgr.add(
        std::make_shared<Scene_msgbox_enter>(text, get_locale_str("common.error"), nullptr, sound_error_timeout));
  }
  if (!kvt::pending_warning.empty()) {
    const utf32 text = std::exchange(kvt::pending_warning, {});
    kvt::scene_mgr.add(std::make_shared<Scene_msgbox_enter>(text, get_locale_str("common.warning")));
  }
}

} // namespace

void update_game(Delta_time dt) {
  kvt::update_start_time = kvt::get_time();
  run_down_render_lag(dt);
  update_tasks_and_hot_keys(dt);
  record_replay_keys();
  open_console_on_key();
  if (!kvt::scene_mgr.update(dt)) {
    log_debug("scenes are over, call soft_exit");
    kvt::soft_exit();
  }
  kvt::message_mgr->update(dt);
  check_errors();
  // Drawing measures its step fraction from this moment.
  kvt::last_update_time = kvt::get_time();
  kvt::tick_time = std::max(kvt::last_update_time - kvt::update_start_time, 0.0);
}
