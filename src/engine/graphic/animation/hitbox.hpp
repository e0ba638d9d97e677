#pragma once
#include <vector>

#include "util/vec.hpp"

/// A convex shape. A corner lies at `offset` + point, relative to the entity.
struct Polygon {
  Vec offset{};
  std::vector<Vec> points{};
};

/// The shape that an entity collides with, and a circle around it for a quick first test.
struct Hitbox {
  Vec center{}; ///< of the bounding circle, relative to the entity
  real radius = 0;
  std::vector<Polygon> polygons{};
};

/// `base` turned clockwise on screen about the entity's position, with a circle fitted around its corners.
/// Without corners the circle is a point at (0, 0).
Hitbox turn_hitbox(const Hitbox& base, real deg);
