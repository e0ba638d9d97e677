#pragma once

#include "game/entity/entity-loader.hpp"
#include "game/entity/util/anim-info.hpp"
#include "game/entity/util/heat-distort.hpp"

/// The type "explosion": a shock wave and a burst of debris, but no entity of its own.
class Explosion_loader final : public Entity_loader {
public:
  explicit Explosion_loader(const json& entry);

  Entity* operator()(Entity* master, Vec pos) override;
  bool makes_entity() const override { return false; }

private:
  void throw_debris(Entity* master, Vec pos) const;

  Anim_info m_anim_info; ///< applied over the debris' own
  real m_power;
  real m_range;
  real m_max_debris_speed;
  int m_particle_count;
  Strs m_names; ///< the kinds of debris
  Heat_distort m_heat_distort;
};
