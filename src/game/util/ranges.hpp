#pragma once
// Arithmetic on ranges that the data files or a tiny canvas may leave empty.
#include "util/random.hpp"
#include "util/vec.hpp"

/// `part` / `whole`, or 0 when the whole is 0.
template <class Result>
Result ratio(auto part, auto whole) {
  return whole == 0 ? Result{} : static_cast<Result>(part) / static_cast<Result>(whole);
}

/// Uniform in [from, to), or `from` when that is empty.
inline real rand_between(real from, real to) {
  return from < to ? rand_real(from, to) : from;
}

/// Uniform in [0, count). With nothing to choose from it is 0, and no number is drawn.
inline std::size_t rand_index(std::size_t count) {
  return count > 1 ? rand_uint(0, static_cast<unsigned>(count - 1)) : 0;
}

/// A point of the box between two corners; y is drawn first.
inline Vec rand_point(Vec from, Vec to) {
  const real y = rand_between(from.y, to.y);
  return {rand_between(from.x, to.x), y};
}
