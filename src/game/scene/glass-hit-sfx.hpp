#pragma once
#include "util/vec.hpp"

/// Where a point of the canvas lies in the sound space of the glass hits: the canvas's longer side spans six units.
Vec3 glass_sound_pos(Vec canvas_pos);

/// Plays one of the glass hits from the side of the screen where a ball at `ball_pos` bounced.
void play_glass_hit_sfx(Vec ball_pos);
