#pragma once
#include <cstdint>

/// xorshift128 with its words by name, to catch a seed that a pattern lists the wrong way round.
struct Textbook_xorshift {
  std::uint32_t x, y, z, w;

  std::uint32_t operator()() {
    const std::uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    return w = w ^ (w >> 19) ^ t ^ (t >> 8);
  }
};
