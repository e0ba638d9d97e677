#pragma once
#include <functional>
#include <vector>

#include "game/entity/entity-ref.hpp"
#include "util/timer.hpp"

using Entity_refs = std::vector<Entity_ref>;

/// A level step that sends a wave and lasts until all of it is gone or its time is up. Survivors stay in the game.
class Spwan_and_wait_for_death {
public:
  using Spawner = std::function<Entity_refs()>;

  Spwan_and_wait_for_death(Spawner spawner, Seconds limit) : m_spawner(std::move(spawner)), m_timeout(limit) {}
  bool operator()(Delta_time dt);

private:
  Spawner m_spawner;
  Timer m_timeout;
  Entity_refs m_spawned;
  bool m_first = true;
};
