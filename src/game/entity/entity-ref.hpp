#pragma once

#include <memory>

class Entity;

/// Refers to an entity from code that outlasts a step. Unlike a pointer or a uid, it never comes to mean another
/// entity: it goes empty when the slot is reused and when the manager is cleared or destroyed.
///
/// Entities end only on the main thread, and never while collisions are resolved, so the collision tests may ask it
/// from other threads.
class Entity_ref {
public:
  Entity_ref() = default;
  Entity_ref(Entity* entity); // NOLINT(google-explicit-constructor): it stands in for the pointer

  /// The entity, which may be dead or not yet in the manager's list; null when it is gone.
  Entity* get() const { return m_entity.expired() ? nullptr : m_pointer; }

  /// The entity while it is `live`, else null.
  Entity* live() const;

  /// Whether it refers to this entity, which is not gone. It writes nothing, not even a reference count.
  bool is(const Entity& entity) const { return m_pointer == &entity && !m_entity.expired(); }

private:
  Entity* m_pointer{};
  std::weak_ptr<Entity> m_entity;
};
