#pragma once
#include "engine/graphic/image/image.hpp"

namespace bgp {

/// A body of a `Physics_world`. Lengths are in pixels, speeds in pixels a second.
struct Object_base {
  virtual ~Object_base() = default;

  /// Whether the two overlap; `other` is taken to be of this object's shape.
  virtual bool collides(const Object_base& other) const = 0;
  virtual void draw(Image& dst) const = 0;

  double mass = 0;
  double x = 0, y = 0; ///< the centre
  double vx = 0, vy = 0;
  double size = 0;
  Pal8 color = pal8::white;
  bool filled = false;
};

/// `size` is the radius. Circles that only touch do not collide.
struct Object_circle final : Object_base {
  bool collides(const Object_base& other) const override;
  void draw(Image& dst) const override;
};

/// `size` is the side. Squares that only touch do collide.
struct Object_square final : Object_base {
  bool collides(const Object_base& other) const override;
  void draw(Image& dst) const override;
};

} // namespace bgp
