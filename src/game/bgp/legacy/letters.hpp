#pragma once
/// Patterns that fill the canvas with characters.
#include "engine/graphic/image/image.hpp"

/// The game's name, over and over, in a falling band whose edges streak.
void bgp_kvt_text_lines(Image& dst, int frame);
/// A field of letters and digits, new every ten seconds.
void bgp_unicode(Image& dst, int frame);
/// A field of red symbols, new on every frame.
void bgp_unicode_red(Image& dst, int frame);
/// That red field inside a disc, which fills with red and empties again.
void bgp_circle_with_text(Image& dst, int frame);
/// Words in a made-up script of 3 x 3 dots.
void bgp_pixel_font(Image& dst, int frame);
