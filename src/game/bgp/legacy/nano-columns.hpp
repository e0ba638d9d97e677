#pragma once
/// A pattern built from stored pictures of pillars.
#include "engine/graphic/image/image.hpp"

/// An isometric field of pillars, raised anew every 200 frames.
void bgp_nano_columns(Image& dst, int frame);

/// The field that `bgp_nano_columns` shows until it raises the next one.
inline Image nano_columns_picture;
/// The frame that it was last asked for.
inline int nano_columns_frame = -1;
