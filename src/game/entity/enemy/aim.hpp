#pragma once
#include "util/vec.hpp"

/// The direction from one point to another, in [0, 360); 0 when they coincide.
real aim_deg(Vec from, Vec to);

/// What enemies go for: the player, or without one a random point of the canvas.
Vec target_pos();
