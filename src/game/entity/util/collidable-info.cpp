/*
 * Carries the collision settings of a kind from JSON to its entities. `load` fills the fields, and
 * `accept` copies them into an entity and turns the explosion's name into a kill callback.
 */
#include "game/entity/util/collidable-info.hpp"

#include "game/entity/collidable.hpp"
#include "game/entity/entity-mgr.hpp"
#include "util/json-util.hpp"

void Collidable_info::load(const json& entry) {
  hp = json_value<std::int32_t>(entry, "hp", 0);
  dmg = json_value<std::int32_t>(entry, "dmg", 0);
  explosion = json_value<Str>(entry, "explosion", {});
  ignore_enemy = json_value(entry, "ignore_enemy", false);
  ignore_bullet = json_value(entry, "ignore_bullet", false);
  ignore_self_type = json_value(entry, "ignore_self_type", false);
  // Unlike the other flags this one defaults to true, so an entry must say false to turn it off.
  ignore_master = json_value(entry, "ignore_master", true);
  ignore_player = json_value(entry, "ignore_player", false);
}

void Collidable_info::accept(Collidable& entity) const {
  entity.m_hp = hp;
  entity.m_dmg = dmg;
  Entity_status& status = entity.m_status;
  // The flags are assigned when false as well, so no earlier setting remains.
  status.ignore_enemy = ignore_enemy;
  status.ignore_bullet = ignore_bullet;
  status.ignore_self_type = ignore_self_type;
  status.ignore_master = ignore_master;
  status.ignore_player = ignore_player;

  // The name is copied, as the loaders can be rebuilt while the entity lives.
  if (!explosion.empty())
    entity.m_kill_cbs.emplace_back(
        [name = explosion](Entity& dying) { kvt::entity_mgr->make(&dying, name, dying.m_phys.pos); });
}
