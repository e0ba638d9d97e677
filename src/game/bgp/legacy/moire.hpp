#pragma once
/// Moire figures: sets of rings or lines that slide over each other.
#include "engine/graphic/image/image.hpp"

/// Three sets of dim rings that add up where they cross.
void bgp_circles_moire(Image& dst, int frame);
/// Two sets of white rings.
void bgp_circles_moire_2(Image& dst, int frame);
/// A wheel of spokes turning over a still one.
void bgp_rotating_moire(Image& dst, int frame);
/// The same, finer and slower.
void bgp_rotating_moire_more_lines(Image& dst, int frame);
/// Two red wheels that turn against each other and orbit the middle.
void bgp_rotating_moire_rotated(Image& dst, int frame);
/// Three wheels that fill the canvas.
void bgp_rotating_moire_triple(Image& dst, int frame);
/// Level lines under two copies that turn opposite ways.
void bgp_moire_lines(Image& dst, int frame);
