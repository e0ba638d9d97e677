/*
 * Spawns a wave on the first call and waits for its end; an empty wave is over at once, since
 * `none_of` then holds.
 */
#include "game/level/util/wave.hpp"

#include <algorithm>
#include <utility>

bool Spwan_and_wait_for_death::operator()(Delta_time dt) {
  if (std::exchange(m_first, false))
    m_spawned = m_spawner();
  return m_timeout.update(dt) != 0 || std::ranges::none_of(m_spawned, &Entity_ref::live);
}
