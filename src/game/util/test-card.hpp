#pragma once
#include "core/image-fwd.hpp"

/// Covers `dst` with panels that exercise the drawing routines: ramps, fans of lines, circles, stripes, noise, region
/// fills and text. The last three are random at every call. It is laid out for 512 x 384 and clipped to less.
void draw_test_card(Image& dst);
