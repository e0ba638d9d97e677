#pragma once

#include "game/entity/entity-loader.hpp"
#include "game/entity/util/anim-info.hpp"

/// The type "particle".
class Particle_loader final : public Entity_loader {
public:
  explicit Particle_loader(const json& entry);

  Entity* operator()(Entity* master, Vec pos) override;

private:
  Anim_info m_anim_info;
  bool m_rand_deg;
  bool m_kill_by_end_anim;
  bool m_kill_by_end_frame;
  real m_lifetime; ///< 0 or less: it never times out
  real m_decel;
};
