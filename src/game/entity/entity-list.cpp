/*
 * Keeps entities in numbered slots and hands finished ones out again by the type they were built
 * as. m_entities and m_states run in parallel, so both must grow and shrink together. New entities
 * wait in m_born until merge_born gives them slots.
 */
#include "game/entity/entity-list.hpp"

#include <algorithm>

namespace {

constexpr std::size_t expected_slots = 4000;

} // namespace

Entity_list::Entity_list() : m_pool(std::make_unique<Mem_pool>()) {
  m_entities.reserve(expected_slots);
  m_states.reserve(expected_slots);
}

void Entity_list::merge_born() {
  m_dropped_pools.clear();
  for (const Born& born : m_born) {
    m_entities.push_back(born.entity);
    m_states.push_back({born.built_as, false});
  }
  m_born.clear();
}

void Entity_list::free_if_finished(std::size_t index) {
  // A callback may have cleared the list under the caller.
  if (index >= m_entities.size())
    return;
  const Entity_status& status = m_entities[index]->m_status;
  Slot_state& state = m_states[index];
  if (status.live || !status.removed || state.is_free)
    return;
  // std::greater makes this a min-heap: after slots 7, 3 and 5 are freed, 3 is taken first.
  std::vector<std::size_t>& heap = m_free_slots[state.built_as];
  heap.push_back(index);
  std::push_heap(heap.begin(), heap.end(), std::greater{});
  state.is_free = true;
  ++m_free_count;
}

Entity* Entity_list::take_free_slot(Type_id built_as) {
  std::vector<std::size_t>& heap = m_free_slots[built_as];
  while (!heap.empty()) {
    std::pop_heap(heap.begin(), heap.end(), std::greater{});
    const std::size_t index = heap.back();
    heap.pop_back();
    m_states[index].is_free = false;
    --m_free_count;
    // `live` is anyone's to set again.
    if (!m_entities[index]->m_status.live)
      return m_entities[index];
  }
  return nullptr;
}

void Entity_list::clear() {
  const auto drop = [](Entity& entity) {
    entity.m_status.live = false;
    entity.m_anchor.reset();
  };
  for (Entity* entity : m_entities)
    drop(*entity);
  for (const Born& born : m_born)
    drop(*born.entity);

  m_entities.clear();
  m_states.clear();
  m_born.clear();
  m_free_slots.clear();
  m_free_count = 0;
  // The old pool is kept until the next merge_born, so pointers into it outlast this call.
  if (m_pool->allocated_bytes() != 0)
    m_dropped_pools.push_back(std::exchange(m_pool, std::make_unique<Mem_pool>()));
}
