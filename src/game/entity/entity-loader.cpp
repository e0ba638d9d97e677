#include "game/entity/entity-loader.hpp"

#include "game/entity/entity.hpp"
#include "util/error.hpp"
#include "util/json-util.hpp"

void Entity_loader::prepare(Entity& entity, Entity* master, Vec pos) {
  entity.m_master = master;
  entity.m_phys.pos = pos;
  if (master) {
    entity.m_phys.deg = wrap_deg(master->m_phys.deg);
    entity.m_phys.set_speed(master->m_phys.speed);
  }
}

const json& required_key(const json& node, const Str& key) {
  const json* member = json_find(node, key);
  kvt::require(member, "the key \"{}\" is missing", key);
  return *member;
}
