/*
 * Watches for the player's death and runs a replaceable finish action after a delay.
 */
#include "game/level/level.hpp"

#include "game/entity/entity-mgr.hpp"
#include "game/scene/scene-gameover.hpp"
#include "game/scene/scene-mgr.hpp"

namespace {
constexpr Seconds death_delay = 4;
}

Level::Level() : m_on_finish(open_scene<Scene_gameover>), m_death_timer(death_delay) {}

void Level::update(Vec, Delta_time dt) {
  const Entity* player = kvt::entity_mgr->player();
  // The timer is tested last, so it advances only while a dead player exists and an action is set.
  if (!m_on_finish || !player || player->m_status.live || m_death_timer.update(dt) == 0)
    return;
  // A copy, as the action may replace itself.
  const auto on_finish = m_on_finish;
  on_finish();
}
