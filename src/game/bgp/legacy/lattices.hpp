#pragma once
/// Turning lattices of points in space.
#include "engine/graphic/image/image.hpp"

/// A cube of 8000 dots.
void bgp_3d_atomar_cube(Image& dst, int frame);
/// A plane of flickering stars.
void bgp_3d_flat_stars(Image& dst, int frame);
