#pragma once
#include "engine/graphic/image/image.hpp"

/// A blurred picture under a flood of red comments that drift to the left.
void bgp_wall_of_text(Image& dst, int frame);
