#pragma once
/// Mosaics of tiny tiles, laid at a low resolution and enlarged.
#include "engine/graphic/image/image.hpp"

/// Random tiles of the whole tile folder; all move on to the next one together.
void bgp_tiles_1(Image& dst, int frame);
/// The same tiles as scrolling fractal triangles.
void bgp_tiles_2(Image& dst, int frame);
/// Waves of square tiles that leave a fading trail.
void bgp_tiles_3(Image& dst, int frame);
/// A chequered ripple of large round tiles that leave a fading trail.
void bgp_tiles_4(Image& dst, int frame);
/// Sixteen tiles, black at first, in which one more pixel is flipped for good on every draw.
void bgp_tile_corruption(Image& dst, int frame);
