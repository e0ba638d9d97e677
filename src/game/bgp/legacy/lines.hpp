#pragma once
/// Straight lines that slide over red.
#include "engine/graphic/image/image.hpp"

/// Two hundred white lines from top to bottom.
void bgp_random_lines_1(Image& dst, int frame);
/// Four steep and four flat white lines.
void bgp_random_lines_2(Image& dst, int frame);
/// Five turning bundles of grey lines, each line with a black shadow.
void bgp_rotated_lines(Image& dst, int frame);
