#pragma once
/// Analogue clocks that show the local time.
#include "engine/graphic/image/image.hpp"

/// A 12-hour dial with large numbers.
void bgp_clock(Image& dst, int frame);
/// A 24-hour dial.
void bgp_clock_24(Image& dst, int frame);
