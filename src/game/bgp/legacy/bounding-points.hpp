#pragma once
#include "engine/graphic/image/image.hpp"
#include "util/vec.hpp"

namespace bgp {

/// Points that drift across `area` in straight lines, each at -4 to 3 times `speed` pixels a frame along either axis.
/// A point that passes the far edge starts again at 0; one that heads for 0 bounces off it once.
std::vector<Vec> bounding_points(int count, real speed, int frame, const Image& area);

} // namespace bgp
