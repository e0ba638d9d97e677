#pragma once
/// Whole-picture steps that many patterns share. They suit a canvas of any size.
#include <functional>

#include "engine/graphic/sprite/sprite.hpp"
#include "engine/graphic/util/blend.hpp"
#include "util/snapshot.hpp"
#include "util/types.hpp"

namespace bgp {

/// The sprite of a resource, never an empty one, or null. A missing one is looked for and logged once, not on every
/// frame.
Shared<Sprite> find_picture(const Str& path);

/// The paths that `find_picture` found missing, and does not look for again: a test puts them back when it ends.
Snapshot save_missing_pictures();
void restore_missing_pictures(const Snapshot& saved);

/// Copies a stored picture to the top left corner, clipped. A missing one turns all of `dst` black.
void draw_picture(Image& dst, const Str& path);

/// Has `draw` fill a black image `scale` (1, 2, 4 or 8) times smaller than `dst`, and lays that over `dst` enlarged.
/// The last rows and columns, too few for a whole block, stay; `draw` is not called if there is no block at all.
void draw_enlarged(Image& dst, int scale, const std::function<void(Image&)>& draw, blend_pf bf = blend_past);

/// A disc in the middle that stops 25 pixels short of the top and the bottom.
void draw_big_disc(Image& dst, Pal8 color);

/// Turns every pixel into the `red_from_real` of its lightness.
void redden(Image& image);

} // namespace bgp
