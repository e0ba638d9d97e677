/*
 * Lights a pixel by the cone-weighted mean of the square around it, read from an untouched copy,
 * and never darkens it.
 */
#pragma once
// The glow as a plain loop: what the fast one must equal, and the yardstick of its speed.

#include <cmath>

#include "engine/graphic/util/blend.hpp"

inline void plain_glow(Image& dst, int size, double lightness) {
  std::vector<float> kernel;
  float kernel_sum = 0;
  // Centres the cone: size 7 gives -3, so x = 3 is the middle with weight 1.
  const float c = 0.5f - size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float distance = std::sqrt((x + c) * (x + c) + (y + c) * (y + c)) * (2.f / size);
      kernel_sum += kernel.emplace_back(distance < 1 ? 1 - distance : 0);
    }

  const Image frame = dst;
  for (int y = 0; y < dst.height(); ++y)
    for (int x = 0; x < dst.width(); ++x) {
      bool red = is_red(dst(x, y));
      float sum = 0;
      for (int kx = 0; kx < size; ++kx)
        for (int ky = 0; ky < size; ++ky) {
          const Pal8 sample = frame.get_mirror(x - size / 2 + kx, y - size / 2 + ky);
          // One red sample, even at weight 0, makes the whole result red.
          red |= is_red(sample);
          sum += kernel[ky * size + kx] * lightness * pal8_lightness[sample];
        }
      dst(x, y) = blend_max(color_from_real(sum / kernel_sum, red), dst(x, y));
    }
}
