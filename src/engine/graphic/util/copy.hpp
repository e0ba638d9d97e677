#pragma once
/// Copies of whole pictures and of parts of them.
#include "engine/graphic/sprite/sprite.hpp"
#include "util/vec.hpp"

/// Copies all pixels to the start of `dst` as one block, so both should have the same width.
/// An empty `dst` is left alone. @throws kvt::Error if `dst` has fewer pixels than `src`
void fast_copy(Image& dst, const Image& src);

/// The part of [x0, x1) x [y0, y1) that lies inside the image.
Image crop(const Image& src, int x0, int y0, int x1, int y1);

/// A w x h rectangle; what lies outside the image is mirrored in (`Image::get_mirror`).
Image cut(const Image& src, int x, int y, int w, int h);

/// The sprite without its transparent margins; adds the cut's top-left corner to `offset`.
Sprite trim_sprite(const Sprite& src, Vec& offset);
