#pragma once

#include "util/math.hpp"
#include "util/vec.hpp"

/// A position or a size in whole pixels.
struct Veci {
  int x{};
  int y{};

  constexpr Veci() = default;

  /// Takes any numbers, as layout code mixes pixel counts with positions. Fractions are cut towards zero.
  constexpr Veci(auto new_x, auto new_y) : x(saturate_cast<int>(new_x)), y(saturate_cast<int>(new_y)) {}
  constexpr explicit Veci(Vec v) : Veci(v.x, v.y) {}

  constexpr operator Vec() const { return {x, y}; }

  constexpr bool operator==(const Veci&) const = default;
  constexpr Veci operator+(Veci other) const { return {x + other.x, y + other.y}; }
  constexpr Veci operator-(Veci other) const { return {x - other.x, y - other.y}; }
};
