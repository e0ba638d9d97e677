#pragma once
/// Views of a `Cellular_simul`. Each keeps its own, steps it once per draw and reseeds it every 2000 frames.
#include "engine/graphic/image/image.hpp"

/// One pixel to a cell.
void bgp_rand_cellular_simul(Image& dst, int frame);
/// Cells of 2 x 2 pixels.
void bgp_rand_cellular_simul_x2(Image& dst, int frame);
/// Cells of 4 x 4 pixels.
void bgp_rand_cellular_simul_x4(Image& dst, int frame);
