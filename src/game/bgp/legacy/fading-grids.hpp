#pragma once
/// Grids of cells that brighten and darken, each in its own phase. Only whole cells are drawn.
#include "engine/graphic/image/image.hpp"

/// Large grey and red cells.
void bgp_fading_grid(Image& dst, int frame);
/// Smaller, slower ones, dithered to black, white and red.
void bgp_fading_grid_dithered(Image& dst, int frame);
/// Red cells that blink dark.
void bgp_fading_grid_red(Image& dst, int frame);
/// The same with cells of one pixel.
void bgp_fading_grid_red_small(Image& dst, int frame);
