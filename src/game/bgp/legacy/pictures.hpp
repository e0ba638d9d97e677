#pragma once
/// Patterns that show a stored picture.
#include "engine/graphic/image/image.hpp"

/// A page of the game's own source.
void bgp_self_code(Image& dst, int frame);
/// The drawing test card.
void bgp_self_code_2(Image& dst, int frame);
/// The skyline of the loading screen.
void bgp_skyline(Image& dst, int frame);
