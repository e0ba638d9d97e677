#pragma once
/// What each colour table holds. `in` is the pixel being drawn, `bg` the one underneath.
/// Unlike the plain tables, which work on raw indices, these work on lightness and never wrap.
#include "engine/graphic/image/color.hpp"

namespace rule {

/// The opposite lightness in the same ramp. Black gives white, so that an inverted glyph is a valid mask.
Pal8 inv_safe(Pal8 color);
Pal8 inc_safe(Pal8 color);
Pal8 dec_safe(Pal8 color);

/// These two move `bg` by the lightness of `in`, at least one step, so that repeated fades reach their end.
Pal8 add_safe(Pal8 in, Pal8 bg);
Pal8 sub_safe(Pal8 in, Pal8 bg);

/// The result of these is red when either pixel is.
Pal8 and_safe(Pal8 in, Pal8 bg);
Pal8 or_safe(Pal8 in, Pal8 bg);
Pal8 xor_safe(Pal8 in, Pal8 bg);
Pal8 mul_safe(Pal8 in, Pal8 bg);
Pal8 diff(Pal8 in, Pal8 bg);
Pal8 overlay(Pal8 in, Pal8 bg);
Pal8 softlight(Pal8 in, Pal8 bg);

/// By lightness, then by index.
Pal8 max(Pal8 in, Pal8 bg);
Pal8 min(Pal8 in, Pal8 bg);

/// The mean, in the ramp of the lighter pixel.
Pal8 avr(Pal8 in, Pal8 bg);
Pal8 avr_max(Pal8 in, Pal8 bg);

/// Mostly `in`, with a little of `bg` showing through: for panels under text. A red `in` tints the panel.
Pal8 readable(Pal8 in, Pal8 bg);

/// `bg` at level 0, `in` at 255; between them in the ramp of the pixel that gives more light.
Pal8 alpha(Pal8 in, Pal8 bg, int level);

/// `bg` at level 0, `max` at 255.
Pal8 fade_in_max(Pal8 in, Pal8 bg, int level);

/// `max` at level 0, `bg` at 255.
Pal8 fade_out_max(Pal8 in, Pal8 bg, int level);

} // namespace rule
