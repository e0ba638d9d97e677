#pragma once
/// Views of a `Physics_world`. Each keeps its own, steps it once per draw and renews it every few hundred draws.
#include "engine/graphic/image/image.hpp"

/// Red rings that bounce off each other.
void bgp_physics_1(Image& dst, int frame);
/// White discs that clump together.
void bgp_physics_2(Image& dst, int frame);
