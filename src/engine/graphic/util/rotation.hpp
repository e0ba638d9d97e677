#pragma once
/// Rotation; positive angles turn clockwise on screen. Empty sources log a warning.
#include "engine/graphic/util/resize.hpp"
#include "util/vec.hpp"

/// An exact rotation by `times` quarter turns.
Image rotate_90(const Image& src, unsigned times = 1);
Sprite rotate_90(const Sprite& src, unsigned times = 1);

/// Half the sprite's size.
Vec center_point(const Sprite& src);

/// Draws `src` turned about `src_centre`, which lands on `dst_centre`. Both the colours and the
/// mask are copied; pixels that the source does not reach stay.
void rotate(const Sprite& src, Sprite& dst, Vec src_centre, Vec dst_centre, real degrees);

/// Turns a sprite at three times its size, which keeps pixel art clean, and trims the result.
/// It is meant for loading time, not for each frame.
/// @param offset the sprite's drawing offset; updated for the result
/// @param pivot shifts the centre of rotation, in pixels of the tripled sprite
Sprite rotate_smooth(const Sprite& src, Vec& offset, Vec pivot, Color_get_pattern pattern, Color_compute compute,
                     real degrees);
