#pragma once
/// Grows the areas of index 0 by one pixel. On a mask this thickens the opaque part.
#include "engine/graphic/image/image.hpp"

/// Zeroes in `dst` the four neighbours of each zero of `src`, but not that pixel itself.
/// Nothing happens unless the two images have one size.
void expand_cross(Image& dst, const Image& src);

/// Zeroes the eight neighbours of each zero.
void expand_box(Image& image);
