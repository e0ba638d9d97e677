#pragma once
/// Draws images and sprites with their top-left corner at floor(pos), clipped to the destination.
/// The source must not be the destination itself.
#include "engine/graphic/sprite/sprite.hpp"
#include "engine/graphic/util/blend.hpp"
#include "engine/graphic/util/rect.hpp"
#include "util/vec.hpp"

/// The visible part of a source placed at `pos`, in source coordinates. It lands at
/// (max(pos.x, 0), max(pos.y, 0)); a side of 0 means that nothing is visible.
Rect get_insert_bound(int dst_w, int dst_h, Vec pos, int src_w, int src_h);

void insert(Image& dst, const Image& src, Vec pos);
void insert(Image& dst, const Image& src, Vec pos, blend_pf bf, int optional = 0);

/// Copies the opaque pixels.
void insert(Image& dst, const Sprite& src, Vec pos);
/// Blends the opaque pixels. Logs a warning when either picture is empty.
void insert(Image& dst, const Sprite& src, Vec pos, blend_pf bf, int optional = 0);

/// Draws the sprite at `to`. If it has moved more than 10 pixels, a trail of copies from `from`
/// goes first, as dense as the motion-blur settings and the render lag allow. Under lag
/// `optional` also picks the frames that have a trail, so that many sprites take turns.
void insert_motion_blur(Image& dst, const Sprite& src, Vec from, Vec to, blend_pf bf = blend_past, int optional = 0);

/// Blends two images of one size, pixel over pixel.
void blend_image(Image& dst, const Image& src, blend_pf bf = blend_max, int optional = 0);
