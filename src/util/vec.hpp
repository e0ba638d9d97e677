#pragma once

#include <cmath>
#include <span>

#include "util/types.hpp"

/// A point or a direction on the canvas; y grows downwards.
struct Vec {
  real x{};
  real y{};

  constexpr Vec() = default;

  /// Takes any numbers, as canvas sizes are ints and times are doubles.
  template <class X, class Y>
  requires(std::is_arithmetic_v<X>&& std::is_arithmetic_v<Y>) constexpr Vec(X new_x, Y new_y)
      : x(static_cast<real>(new_x)), y(static_cast<real>(new_y)) {}

  constexpr bool operator==(const Vec&) const = default;

  constexpr Vec operator-() const { return {-x, -y}; }
  constexpr Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
  constexpr Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
  constexpr Vec operator*(real factor) const { return {x * factor, y * factor}; }
  constexpr Vec operator/(real divisor) const { return {x / divisor, y / divisor}; }

  constexpr Vec& operator+=(Vec other) { return *this = *this + other; }
  constexpr Vec& operator-=(Vec other) { return *this = *this - other; }
  constexpr Vec& operator*=(real factor) { return *this = *this * factor; }
  constexpr Vec& operator/=(real divisor) { return *this = *this / divisor; }
};

/// A position or a velocity of a sound.
struct Vec3 {
  real x{};
  real y{};
  real z{};

  constexpr bool operator==(const Vec3&) const = default;
};

constexpr real dot(Vec a, Vec b) {
  return a.x * b.x + a.y * b.y;
}

inline real length(Vec v) {
  return std::sqrt(dot(v, v));
}

inline bool is_finite(Vec v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

inline Vec floor_vec(Vec v) {
  return {std::floor(v.x), std::floor(v.y)};
}

/// The point of the Minkowski difference a - b of two convex point sets that lies farthest along `dir`.
/// Neither set may be empty; of equally far points the first wins.
inline Vec minkowski_support(std::span<const Vec> a, std::span<const Vec> b, Vec dir) {
  const auto farthest = [](std::span<const Vec> points, Vec along) {
    Vec best = points.front();
    for (const Vec point : points.subspan(1))
      if (dot(point, along) > dot(best, along))
        best = point;
    return best;
  };
  return farthest(a, dir) - farthest(b, -dir);
}
