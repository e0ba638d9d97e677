#pragma once
// Helpers for the pictures that lie behind menus and messages.

#include "engine/graphic/image/image.hpp"
#include "engine/graphic/sprite/sprite.hpp"

/// Whether `blur_backdrop` would take the cheaper of its two blurs at this moment.
bool backdrop_blur_is_cheap();

/// Blurs `image` to grey, as finely as `graphic::blur_mode` and the render lag allow.
void blur_backdrop(Image& image);

/// Covers all of `dst` with `picture`. One of another size is clipped, or padded with black, from the top left corner.
void draw_backdrop(Image& dst, const Image& picture);

/// The same for a stored picture. A missing one gives black.
void draw_backdrop(Image& dst, const Shared<Sprite>& picture);
