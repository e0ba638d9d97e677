/*
 * Overlap tests and drawing for the two body shapes. Both tests read the other body's `size` in
 * their own sense, radius or side, so a world must not mix shapes.
 */
#include "game/bgp/legacy/physics-objects.hpp"

#include "engine/graphic/util/primitives.hpp"

namespace bgp {
namespace {

// Compares two intervals given by centre and length; the `>=` makes touching ends count as
// meeting.
bool spans_meet(double centre_a, double size_a, double centre_b, double size_b) {
  const double start_a = centre_a - size_a / 2;
  const double start_b = centre_b - size_b / 2;
  return start_a + size_a >= start_b && start_b + size_b >= start_a;
}

} // namespace

bool Object_circle::collides(const Object_base& other) const {
  const Vec apart = Vec(x, y) - Vec(other.x, other.y);
  const real reach = real(size) + real(other.size);
  // Comparing squares saves a root: radii 3 and 4 collide while the squared distance is below 49.
  return reach * reach > dot(apart, apart);
}

void Object_circle::draw(Image& dst) const {
  if (filled)
    draw_circle_filled(dst, {x, y}, static_cast<int>(size), color);
  else
    draw_circle(dst, {x, y}, static_cast<int>(size), color);
}

bool Object_square::collides(const Object_base& other) const {
  return spans_meet(x, size, other.x, other.size) && spans_meet(y, size, other.y, other.size);
}

void Object_square::draw(Image& dst) const {
  const Rect rect(x - size / 2, y - size / 2, size, size);
  if (filled)
    draw_rect_filled(dst, rect, color);
  else
    draw_rect(dst, rect, color);
}

} // namespace bgp
