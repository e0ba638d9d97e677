/*
 * Keeps abilities by id and sweeps out the spent ones before the rest are updated.
 */
#include "game/entity/player/ability/ability-entry.hpp"

void Ability_entry::give_ability(Unique<Ability> ability) {
  // Read before the move, which leaves `ability` null.
  const int id = ability->id();
  m_abilities[id] = std::move(ability);
}

void Ability_entry::update_abilities(Delta_time dt) {
  std::erase_if(m_abilities, [](const auto& entry) { return entry.second->level() == 0; });
  for (const auto& [id, ability] : m_abilities)
    ability->update(dt);
}
