#pragma once
#include "util/vec.hpp"

/// Plays one of the glass hits from the side of the screen where a ball at `ball_pos` bounced.
void play_glass_hit_sfx(Vec ball_pos);
