#pragma once
#include "engine/graphic/sprite/sprite.hpp"

struct File;

/// Decodes a picture file and names the sprite after it. Alpha from 128 up is opaque. Colours
/// bleed one pixel into the transparent area, so that scaling and rotation pick up no dark fringe.
/// @throws kvt::Error if the file is empty or not a picture; `dst` is then unchanged
void _data_to_sprite(Sprite& dst, const File& file);

/// `_data_to_sprite` with a line in the debug log.
void load(Sprite& dst, const File& file);
