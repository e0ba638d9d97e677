#pragma once
/// Patterns of circles and discs.
#include "engine/graphic/image/image.hpp"

/// Still, concentric rings on black.
void bgp_circles(Image& dst, int frame);
/// The same rings, laid over what the canvas holds.
void bgp_circles_2(Image& dst, int frame);
/// Twenty scattered circles that fade in and out.
void bgp_deep_circles(Image& dst, int frame);
/// Four hundred of them, in red.
void bgp_deep_circles_red(Image& dst, int frame);
/// Red discs, inverted by stripes that slide both ways.
void bgp_striped_spheres(Image& dst, int frame);
/// A chain of drifting circles, each through the centre of the one before.
void bgp_bounding_circles(Image& dst, int frame);
/// A slower chain, each circle filled with red rings.
void bgp_bounding_repeated_circles(Image& dst, int frame);
/// A red disc on black.
void bgp_red_circle_black(Image& dst, int frame);
/// A red disc on white.
void bgp_red_circle_white(Image& dst, int frame);
