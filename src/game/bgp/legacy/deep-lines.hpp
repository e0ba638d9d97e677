#pragma once
/// Webs of still lines whose groups fade in and out in turn.
#include "engine/graphic/image/image.hpp"

/// Coarse and grey; the ground fades at the pace of the lines.
void bgp_deep_lines(Image& dst, int frame);
/// The same with quicker lines on a slower ground.
void bgp_deep_lines_2(Image& dst, int frame);
/// Fewer and finer grey lines.
void bgp_deep_lines_3(Image& dst, int frame);
/// Coarse and red.
void bgp_deep_lines_red(Image& dst, int frame);
/// Fine red lines on a red gradient.
void bgp_deep_lines_red_2(Image& dst, int frame);
/// Eight hundred red lines on black.
void bgp_deep_lines_red_3(Image& dst, int frame);
