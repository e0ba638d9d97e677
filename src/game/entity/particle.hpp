#pragma once

#include "game/entity/entity.hpp"

/// Debris and sparks: an entity that hits nothing.
class Particle : public Entity {
public:
  Seconds m_lifetime{}; ///< time left; its end kills only with `kill_by_timeout`

  Particle() : Entity(type_id_of<Particle>()) {}

  void update(Delta_time dt) override;

  /// While rendering lags, the settings may ask for each particle to be drawn in every other frame only.
  void draw(Image& dst, Vec offset) override;
};
