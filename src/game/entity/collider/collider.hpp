#pragma once

#include <span>

#include "util/vec.hpp"

class Entity;
class Image;

/// A way to find the entities that touch each other. All of them find the same contacts on the screen; they differ
/// in speed, and in what they make of entities beyond its edge.
class Collider {
public:
  virtual ~Collider() = default;

  /// Records each contact on both of its entities, and changes nothing else. It keeps no pointer to them.
  virtual void resolve(std::span<Entity* const> entities) = 0;

  /// How many pairs the last `resolve` offered and tested, as `Contact_search::pairs_tried` counts them.
  virtual std::size_t pairs_tried() const { return 0; }

  /// Draws how the last `resolve` divided the space.
  virtual void draw_debug(Image& /*dst*/, Vec /*offset*/) const {}
};
