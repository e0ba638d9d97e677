#pragma once

#include "util/vec.hpp"

/// Where a point of the canvas lies for sounds and the listener: the canvas's longer side spans six units.
/// Always finite, as OpenAL takes anything else for an error.
Vec3 to_sound_space(Vec canvas_pos, real z = 0);
