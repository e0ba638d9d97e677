#pragma once
/// Mazes of line tiles, 704 x 616 pixels from the top left corner.
#include "engine/graphic/image/image.hpp"

/// Lines, crosses and corners in a regular weave that changes every few seconds.
void bgp_labyrinth_1(Image& dst, int frame);
/// Corners only, fifty of which are turned at random on every draw.
void bgp_labyrinth_2(Image& dst, int frame);
