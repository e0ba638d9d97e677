#pragma once

#include "game/entity/entity-loader.hpp"
#include "game/entity/util/anim-info.hpp"
#include "game/entity/util/collidable-info.hpp"

/// The type "bullet": a plain `Collidable`. Whoever fires it gives it its speed.
class Bullet_loader final : public Entity_loader {
public:
  explicit Bullet_loader(const json& entry);

  Entity* operator()(Entity* master, Vec pos) override;

private:
  Collidable_info m_collidable_info;
  Anim_info m_anim_info;
};
