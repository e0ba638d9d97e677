#pragma once
/// Local generators, seeded afresh on every draw, so that a random layout stands still between frames.
#include "util/random.hpp"

namespace bgp {

/// A state for `xorshift128` from its words in the textbook order, oldest first.
constexpr Xorshift_state xorshift_seed(std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t w) {
  return {w, z, y, x};
}

/// Places the deep circles and lines, and the tiles of the mosaics.
inline constexpr Xorshift_state scatter_seed = xorshift_seed(124246, 641021, 623345, 124521);

/// Gives the fading cells their phases, and places the striped spheres.
inline constexpr Xorshift_state grid_seed = xorshift_seed(10927, 56026, 48815, 9297);

} // namespace bgp
