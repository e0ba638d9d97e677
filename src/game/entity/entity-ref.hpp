#pragma once

#include <memory>

class Entity;

/// Refers to an entity from code that outlasts a step. Unlike a pointer or a uid, it never comes to mean another
/// entity: it goes empty when the slot is reused and when the manager is cleared or destroyed.
class Entity_ref {
public:
  Entity_ref() = default;
  Entity_ref(Entity* entity); // NOLINT(google-explicit-constructor): it stands in for the pointer

  /// The entity, which may be dead or not yet in the manager's list; null when it is gone.
  Entity* get() const { return m_entity.lock().get(); }

  /// The entity while it is `live`, else null.
  Entity* live() const;

private:
  std::weak_ptr<Entity> m_entity;
};
