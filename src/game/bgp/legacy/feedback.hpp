#pragma once
/// Patterns that draw nothing of their own: they feed on the frame before, menu and all.
#include "engine/graphic/image/image.hpp"

/// Jitters by a pixel and keeps the difference in lightness.
void bgp_copy_1(Image& dst, int frame);
/// Jitters by a pixel and keeps the bits that differ.
void bgp_copy_2(Image& dst, int frame);
/// Smears shakily in a direction that slowly turns.
void bgp_copy_3(Image& dst, int frame);
/// Smears straight in that direction, at an uneven pace.
void bgp_copy_4(Image& dst, int frame);
/// Zooms twofold into the middle, blurring and darkening.
void bgp_zoom_dst(Image& dst, int frame);
