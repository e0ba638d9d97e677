#pragma once
/// Racing bands and interference fringes.
#include "engine/graphic/image/image.hpp"

/// Level grey bands, averaged with what the canvas holds.
void bgp_fast_lines(Image& dst, int frame);
/// Slanting red bands on black.
void bgp_fast_lines_red(Image& dst, int frame);
/// A dithered diagonal weave that tightens and loosens.
void bgp_dither_wave(Image& dst, int frame);
/// Dithered bands along hyperbolas.
void bgp_dither_wave_2(Image& dst, int frame);
