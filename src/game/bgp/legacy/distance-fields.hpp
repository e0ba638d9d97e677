#pragma once
/// Patterns in which a pixel's colour follows from its distances to a few moving points.
#include "engine/graphic/image/image.hpp"

/// Two systems of ever thinner rings, bright where both are.
void bgp_red_circles_1(Image& dst, int frame);
/// The same two systems, bright where either is.
void bgp_red_circles_2(Image& dst, int frame);
/// Six metaballs that glow and darken in turn.
void bgp_glsl_spheres(Image& dst, int frame);
