#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

#include "util/types.hpp"

/// Wraps an angle into [0, 360). A negative multiple of 360 gives 360.
inline real wrap_deg(real degrees) {
  return degrees < 0 ? 360.f - std::fmod(-degrees, 360.f) : std::fmod(degrees, 360.f);
}

/// Truncates like a cast, but gives the nearest limit of `To` in place of an overflow, and 0 for NaN.
template <std::integral To, std::floating_point From>
constexpr To saturate_cast(From value) {
  using Limits = std::numeric_limits<To>;
  if (value >= static_cast<From>(Limits::max()))
    return Limits::max();
  if (value > static_cast<From>(Limits::min()))
    return static_cast<To>(value);
  return value <= static_cast<From>(Limits::min()) ? Limits::min() : To{};
}

/// Gives the nearest limit of `To` in place of wrapping.
template <std::integral To, std::integral From>
constexpr To saturate_cast(From value) {
  using Limits = std::numeric_limits<To>;
  if (std::cmp_greater(value, Limits::max()))
    return Limits::max();
  return std::cmp_less(value, Limits::min()) ? Limits::min() : static_cast<To>(value);
}
