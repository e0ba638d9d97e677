/*
 * Teaches the controls through a script that alternates instructions and drills, most of them
 * writing their text to one shared screen. A callback counts the finished steps, and that count is
 * the only progress that survives a restart. The base class's death watch calls the restart, which
 * rebuilds the script and cuts off the steps already done. The last step stores the player's
 * position for the next level and marks this one as done.
 */
#include "game/level/level-tutorial.hpp"

#include <algorithm>

#include "core/game-settings.hpp"
#include "core/keys.hpp"
#include "core/locale.hpp"
#include "game/entity/camera.hpp"
#include "game/entity/collider/colliders.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/player/player.hpp"
#include "game/entity/util/play-area.hpp"
#include "game/level/level-mgr.hpp"
#include "game/level/tutorial/bullet-drills.hpp"
#include "game/level/tutorial/enemy-drills.hpp"
#include "game/level/tutorial/hints.hpp"

using namespace tutorial;

namespace {

using kvt::keycode;

/// A step that is over when its body says so or its time is up. Without a body it only waits.
struct Timed_task {
  Timer m_timer;
  Level_step m_task;

  // The body runs first, so it still gets its call in the step in which the time runs out. An
  // empty body is skipped and leaves only the timer.
  bool operator()(Delta_time dt) { return (m_task && m_task(dt)) || m_timer.update(dt) != 0; }
};

Level_step timed(Seconds limit, Level_step body = {}) {
  return Timed_task{Timer(limit), std::move(body)};
}

/// Shows the movement keys until each of them has been pressed.
struct Task_draw_motion_keys {
  Screen& screen;
  std::vector<keycode> untried{keycode::left, keycode::right, keycode::up, keycode::down};

  bool operator()(Delta_time) {
    screen.m_text = motion_keys_text();
    // A key counts once it has been seen pressed, so the four need not be held together.
    std::erase_if(untried, is_pressed);
    return untried.empty();
  }
};

/// Keeps the text fresh for a while, as the keys and even the language may change under it.
Level_step show(Screen& screen, Seconds duration, std::function<utf32()> text) {
  return timed(duration, [&screen, text = std::move(text)](Delta_time) {
    screen.m_text = text();
    // Never over by itself; only the timer ends it.
    return false;
  });
}

// Only the pointer is kept, so the key must outlive the step, as a string literal does.
std::function<utf32()> translated(const char* key) {
  return [key] { return get_locale_str(key); };
}

// As a script step this holds a dead player back from the farewell until the death watch restarts
// the level.
bool is_player_alive(Delta_time) {
  const Entity* player = kvt::entity_mgr->player();
  return player && player->m_status.live;
}

} // namespace

Level_tutorial::Level_tutorial() : m_on_step_end{[this](Delta_time) { ++m_tasks_done; }} {
  // Replaces the game-over scene that the base class sets.
  m_on_finish = [this] { restart(); };
  restart();
}

void Level_tutorial::restart() {
  // One step back, to the instruction: death in the speed test, with 4 steps done, leaves 3 and
  // shows the move-up text again. The first call, from the constructor, stays at 0.
  m_tasks_done = std::max(0, m_tasks_done - 1);
  m_screen = {};
  kvt::static_camera = true;
  // Must come before the new player is made, or it would be removed as well.
  kvt::entity_mgr->clear();
  set_default_collider();
  kvt::entity_mgr->make(nullptr, player_kind, canvas_centre() + Vec(0, 100));
  m_script = make_script();
  // The new script is complete, so the finished steps are cut from its front. They are not counted
  // again.
  m_script.erase(m_script.begin(), m_script.begin() + m_tasks_done);
}

Level_script Level_tutorial::make_script() {
  const auto ask_for_focus = [this](Delta_time) {
    m_screen.m_text = focus_key_text();
    return is_pressed(keycode::focus);
  };
  const auto say_farewell = [this](Delta_time) {
    // Undoes what the focus drill switched on.
    m_screen.m_focus_bg = false;
    m_screen.m_text = get_locale_str("tutorial.text.end");
    return false;
  };
  return {
      timed(3.3),
      timed(9, Task_draw_motion_keys{.screen = m_screen}),
      Spawner_border_bullet(m_screen),
      show(m_screen, 4.5, translated("tutorial.text.move_up")),
      Up_speed_test(),
      show(m_screen, 6, shoot_key_text),
      Spawner_enemy_noshoot(m_screen),
      show(m_screen, 2.5, [] { return utf32{}; }),
      Spawner_enemy_shoot(),
      show(m_screen, 5, translated("tutorial.text.energy_info")),
      Energy_test(m_screen),
      timed(5, ask_for_focus),
      Focus_test(m_screen),
      timed(1.5),
      is_player_alive,
      timed(7, say_farewell),
      instant_step([this] { finish(); }),
  };
}

void Level_tutorial::finish() {
  // Without a player the stored position stays as it was.
  if (const Entity* player = kvt::entity_mgr->player())
    kvt::level_mgr->m_player_start_pos = player->m_phys.pos;
  need_tutorial = false;
  m_done = true;
}

void Level_tutorial::update(Vec player_velocity, Delta_time dt) {
  // Read before the base update, which may restart the level.
  const Vec camera_offset = kvt::camera->offset();
  Level::update(player_velocity, dt);
  m_screen.update(camera_offset, player_velocity, dt);
  // Comes after the base update, so a restart never replaces the script while it is running.
  level_script_update(m_script, dt, m_on_step_end);
}
