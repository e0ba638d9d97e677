#pragma once
#include "core/image-fwd.hpp"

/// Draws over a frame of the game what the debug switches ask for: hitboxes, the collider's grid, the keys and the
/// entities' memory. Needs the game's program-wide objects.
void draw_game_debug_overlays(Image& dst);
