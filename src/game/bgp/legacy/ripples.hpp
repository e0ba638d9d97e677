#pragma once
/// A water surface from above. It moves on with every draw and is calmed every twenty seconds.
#include "engine/graphic/image/image.hpp"

/// Struck by straight rods twice a second.
void bgp_line_waves(Image& dst, int frame);
/// Struck by one drop in every draw.
void bgp_rain_waves(Image& dst, int frame);
