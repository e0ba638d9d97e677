#pragma once
/// Wireframe landscapes. Each keeps its heights for the life of the program.
#include "engine/graphic/image/image.hpp"

/// Random hills that turn slowly.
void bgp_3d_terrain(Image& dst, int frame);
/// Red hills whose corners jump on a coarse grid.
void bgp_3d_terrain_ps1(Image& dst, int frame);
/// A trembling surface that comes closer and recedes.
void bgp_3d_waves(Image& dst, int frame);
/// A turning pool; every drop lands with a flash.
void bgp_3d_rain_waves(Image& dst, int frame);
