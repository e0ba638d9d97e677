#pragma once
/// Patterns of rectangles and bars.
#include "engine/graphic/image/image.hpp"

/// Nested frames that swell and shrink.
void bgp_repeated_rectangles(Image& dst, int frame);
/// Rows of short bars in new random colours on every draw.
void bgp_pinterest_1(Image& dst, int frame);
