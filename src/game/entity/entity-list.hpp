#pragma once

#include <unordered_map>

#include "game/entity/entity.hpp"
#include "util/mempool.hpp"

/// The memory and the order of the entities. A dead entity keeps its slot until another of its class takes it over.
class Entity_list {
public:
  Entity_list();

  /// Every slot, live or dead, but for those added since the last `merge_born`.
  const std::vector<Entity*>& slots() const { return m_entities; }

  std::uint64_t allocated_bytes() const { return m_pool->allocated_bytes(); }

  /// The entities that are live or not yet removed, those added since the last `merge_born` included: the slots that
  /// are not free.
  std::size_t occupied() const { return m_entities.size() + m_born.size() - m_free_count; }

  /// Every slot and every entity added since the last `merge_born`.
  std::size_t size() const { return m_entities.size() + m_born.size(); }

  /// A new `T` in the first free slot of its class, or else as by `add`.
  template <class T>
  T& obtain() {
    Entity* slot = take_free_slot(type_id_of<T>());
    if (!slot)
      return add<T>();
    T* entity = static_cast<T*>(slot);
    std::destroy_at(entity);
    return *std::construct_at(entity);
  }

  /// A new `T` in a new slot, which joins the list at the next `merge_born`.
  template <class T>
  T& add() {
    T* entity = m_pool->new_object<T>();
    m_born.push_back({entity, type_id_of<T>()});
    return *entity;
  }

  /// Appends the new slots, and destroys the entities that `clear` has dropped.
  void merge_born();

  /// Offers the slot for reuse if its entity is dead and removed. None of its callbacks may be running.
  void free_if_finished(std::size_t index);

  /// Drops every entity. They are destroyed only by the next `merge_born`, as one of them may be the caller.
  void clear();

private:
  struct Born {
    Entity* entity;
    Type_id built_as;
  };

  struct Slot_state {
    Type_id built_as; ///< the real class, whatever the entity gives as its type id
    bool is_free;
  };

  Entity* take_free_slot(Type_id built_as);

  Unique<Mem_pool> m_pool;
  std::vector<Unique<Mem_pool>> m_dropped_pools;
  std::vector<Entity*> m_entities;
  std::vector<Slot_state> m_states; ///< beside `m_entities`
  std::vector<Born> m_born;
  std::unordered_map<Type_id, std::vector<std::size_t>> m_free_slots; ///< a heap per class, the lowest index on top
  std::size_t m_free_count = 0;                                       ///< the slots in `m_free_slots`
};
