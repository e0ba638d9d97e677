#pragma once
/// Blurs of an image's lightness; the result is grey. `dst` takes the size of `src` and may be
/// `src` itself. An empty source changes nothing.
#include "engine/graphic/image/image.hpp"

/// A cone-shaped 11 x 11 blur, mirrored at the edges. Red counts as a third of its lightness.
void blur_radial(Image& dst, const Image& src);

/// A cheaper 11-pixel horizontal blur. An image under 12 pixels wide is only turned grey.
void hblur_grey(Image& dst, const Image& src);
