#pragma once
/// A pattern built from stored pictures of pillars.
#include "engine/graphic/image/image.hpp"
#include "util/snapshot.hpp"

/// An isometric field of pillars, raised anew every 200 frames.
void bgp_nano_columns(Image& dst, int frame);

/// The field that `bgp_nano_columns` shows until it raises the next one, and the frame that it was last asked for: a
/// test puts them back when it ends.
Snapshot save_nano_columns();
void restore_nano_columns(const Snapshot& saved);
