#pragma once
/// Smooth, flowing sums of waves.
#include "engine/graphic/image/image.hpp"

/// Dithered red blobs.
void bgp_liquid(Image& dst, int frame);
/// Grey blobs, turned negative where a second flow passes.
void bgp_liquid_gray(Image& dst, int frame);
