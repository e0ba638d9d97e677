#pragma once
// The geometry of a hit. Shapes that merely touch do not overlap.

#include <span>

#include "engine/graphic/util/rect.hpp"
#include "util/vec.hpp"

struct Hitbox;

inline bool circles_overlap(Vec center_a, real radius_a, Vec center_b, real radius_b) {
  const Vec gap = center_a - center_b;
  const real reach = radius_a + radius_b;
  return reach * reach > dot(gap, gap);
}

/// Unlike the other tests, this counts edges that only touch.
inline bool rects_meet(const Rect& a, const Rect& b) {
  return b.x <= a.x + a.w && a.x <= b.x + b.w && b.y <= a.y + a.h && a.y <= b.y + b.h;
}

/// The GJK test of two convex point sets, `a` being moved by `shift`. An empty set overlaps nothing.
bool convex_sets_overlap(std::span<const Vec> a, std::span<const Vec> b, Vec shift);

/// Whether any polygon of one hitbox overlaps any of the other. It is the costly half: try the circles first.
bool polygons_overlap(const Hitbox& a, Vec pos_a, const Hitbox& b, Vec pos_b);
