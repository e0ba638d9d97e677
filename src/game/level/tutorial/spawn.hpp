#pragma once
// The entities of the tutorial.
#include "game/entity/entity-mgr.hpp"

namespace tutorial {

inline constexpr const char* sphere_kind = "bullet.sphere.wave.tutorial";
inline constexpr const char* enemy_kind = "enemy.tutorial";
inline constexpr const char* shot_kind = "enemy.tutorial.bullet";

/// How far beyond an edge they enter.
inline constexpr int outside = 20;

/// Makes an entity without a master and sets it moving. Null when the world is full.
inline Entity* launch(const Str& kind, Vec pos, Vec velocity) {
  Entity* entity = kvt::entity_mgr->make_required(nullptr, kind, pos);
  if (entity)
    entity->m_phys.set_vel(velocity);
  return entity;
}

} // namespace tutorial
