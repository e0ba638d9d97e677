#pragma once
/// Patterns of noise.
#include "engine/graphic/image/image.hpp"

/// Grey static.
void bgp_noise(Image& dst, int frame);
/// Drifting grey clouds.
void bgp_perlin_noise(Image& dst, int frame);
/// Two dark layers of cloud that drift at different speeds.
void bgp_3d_sky(Image& dst, int frame);
