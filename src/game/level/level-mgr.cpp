/*
 * Hands out levels in order or on demand, and clears away what belonged to a dropped one.
 */
#include "game/level/level-mgr.hpp"

#include "core/task.hpp"
#include "game/entity/entity-mgr.hpp"
#include "util/log.hpp"

Level_mgr::Level_mgr(std::deque<Level_maker> makers) : m_level_makers(std::move(makers)) {
  if (m_level_makers.empty())
    log_info("Генераторы уровней не заданы");
}

void Level_mgr::level_order_update() {
  if (m_level_makers.empty()) {
    // The current level stays in place here.
    m_levels_over = true;
  } else {
    m_level = m_level_makers.front()();
    m_level_makers.pop_front();
  }
  if (const Str name = level_name(); !name.empty())
    log_debug("выбран уровень: \"{}\"", name);
}

void Level_mgr::set_level(const Level_maker& maker) {
  // Dropping comes first, or it would clear the tasks and entities that the new level sets up as
  // it is made.
  drop_level();
  m_level = maker();
}

void Level_mgr::drop_level() {
  if (!m_level)
    return;
  kvt::task_mgr.clear();
  if (kvt::entity_mgr)
    kvt::entity_mgr->clear();
  m_level.reset();
}

Str Level_mgr::level_name() const {
  if (m_level)
    return m_level->name();
  log_debug("empty m_level");
  return {};
}
