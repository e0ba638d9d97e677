#pragma once
/// A pattern built from stored pictures of pillars.
#include "engine/graphic/image/image.hpp"

/// An isometric field of pillars, raised anew every 200 frames.
void bgp_nano_columns(Image& dst, int frame);
