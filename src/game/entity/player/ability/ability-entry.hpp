#pragma once
#include <map>

#include "game/entity/player/ability/ability.hpp"

/// The abilities that a player holds, at most one for each id.
class Ability_entry {
public:
  using Abilities = std::map<int, Unique<Ability>>;

  /// Takes the ability, in place of the one held under its id.
  void give_ability(Unique<Ability> ability);
  void clear_abilities() { m_abilities.clear(); }
  const Abilities& abilities() const { return m_abilities; }

protected:
  /// Drops the abilities of level 0 and updates the others.
  void update_abilities(Delta_time dt);

private:
  Abilities m_abilities;
};
