/*
 * Logs construction, destruction and each change of level.
 */
#include "game/entity/player/ability/ability-dummy.hpp"

#include "util/log.hpp"

Ability_dummy::Ability_dummy() {
  log_info("dummy c-tor");
}

Ability_dummy::~Ability_dummy() {
  log_info("dummy d-tor");
}

void Ability_dummy::on_upgrade() {
  ++m_lvl;
  log_info("dummy upgraded. New lvl = {}", m_lvl);
}

void Ability_dummy::on_downgrade() {
  // A downgrade at level 0 changes nothing, so the level can't go negative.
  if (m_lvl != 0)
    --m_lvl;
  log_info("dummy downgraded. New lvl = {}", m_lvl);
}
