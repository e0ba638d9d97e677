#pragma once

#include "engine/graphic/animation/anim.hpp"
#include "game/entity/collidable.hpp"
#include "game/entity/entity-mgr.hpp"

namespace test {

inline constexpr Delta_time entity_step = 1.0 / 240;

/// An empty game world on made-up animations: the manager with no collider, the camera and a clock that stands still.
/// It has the animation "box": one frame of 8 x 8 pixels around the entity, and a hitbox of that size.
class Entity_world {
public:
  static constexpr Pal8 box_color = 100;

  Entity_world();
  ~Entity_world();
  Entity_world(const Entity_world&) = delete;
  Entity_world& operator=(const Entity_world&) = delete;

  /// Registers an animation of filled, centred squares that do not turn: a frame for each duration.
  Anim& add_anim(const Str& name, int side, const std::vector<real>& durations = {1});

  /// Registers the kinds of an entities.json given as text.
  void define(const Str& definitions);

  /// A plain `Collidable` with one hit point.
  Collidable& add_body(Vec pos, const Str& anim = "box");

  void step(int count = 1);
};

/// A hitbox of one centred square.
Hitbox square_hitbox(real side);

} // namespace test
