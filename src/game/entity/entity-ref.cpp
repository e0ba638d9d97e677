/*
 * Ties each reference to an anchor inside the entity, so that all of them expire when the entity
 * is destroyed.
 */
#include "game/entity/entity-ref.hpp"

#include "game/entity/entity.hpp"

Entity_ref::Entity_ref(Entity* entity) {
  if (!entity)
    return;
  // The deleter does nothing because the pool owns the memory; the anchor only signals the end of
  // life.
  if (!entity->m_anchor)
    entity->m_anchor = Shared<Entity>(entity, [](Entity*) {});
  m_pointer = entity;
  m_entity = entity->m_anchor;
}

Entity* Entity_ref::live() const {
  Entity* entity = get();
  return entity && entity->m_status.live ? entity : nullptr;
}
