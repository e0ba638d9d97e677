#pragma once
/// Resizing. Indices cannot be mixed, so these either pick source pixels or work on lightness.
/// An empty source or a side of 0 gives an empty image.
#include "engine/graphic/sprite/sprite.hpp"

/// Which pixels `pixel_downscale_x3` samples around a point.
enum class Color_get_pattern { cross, box };

/// How `pixel_downscale_x3` makes one pixel of its samples. `max` and `min` compare indices.
enum class Color_compute { most_common, max, min, average };

Image resize_neighbor(const Image& src, int w, int h);

/// The result is grey (unless the size stays), and fades to black past the last row and column.
Image resize_bilinear(const Image& src, int w, int h);

/// The same into another image, whose storage is reused: for work on every frame.
void resize_neighbor(Image& dst, const Image& src, int w, int h);
void resize_bilinear(Image& dst, const Image& src, int w, int h);

/// Enlarges in place: each pixel becomes a square block.
void zoom_x2(Image& image);
void zoom_x4(Image& image);
void zoom_x8(Image& image);

/// Triples a sprite, keeping diagonal edges smooth.
Sprite pixel_upscale_x3(const Sprite& src);

/// Shrinks to a third, sampling around the top-left pixel of each 3 x 3 block.
/// @throws std::out_of_range for a value that is not one of the enumerators
Image pixel_downscale_x3(const Image& src, Color_get_pattern pattern, Color_compute compute);
Sprite pixel_downscale_x3(const Sprite& src, Color_get_pattern pattern, Color_compute compute);
