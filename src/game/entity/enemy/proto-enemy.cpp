/*
 * Marks enemies as such and gives new ones the settings that all definitions share.
 */
#include "game/entity/enemy/proto-enemy.hpp"

Proto_enemy::Proto_enemy(Type_id type_id) : Collidable(type_id) {
  m_status.is_enemy = true;
}

Proto_enemy::Loader::Loader(const json& entry) {
  m_anim_info.load_from_entry(entry);
  m_collidable_info.load(entry);
}

void Proto_enemy::Loader::set_up(Proto_enemy& enemy, Entity* master, Vec pos) const {
  prepare(enemy, master, pos);
  m_anim_info.accept(enemy);
  m_collidable_info.accept(enemy);
  // These follow both accept calls, so they win over flags from the definition.
  enemy.m_status.ignore_self_type = true;
  enemy.m_status.ignore_scatter = true;
  enemy.m_status.ignore_enemy = true;
}
