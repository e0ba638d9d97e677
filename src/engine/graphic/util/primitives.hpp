#pragma once
/// Rectangles, lines, circles and splines. All of them clip to the image and never fail: a line or a
/// circle whose points are not finite, or absurdly far away, is not drawn.
#include "engine/graphic/util/blend.hpp"
#include "engine/graphic/util/rect.hpp"
#include "util/vec.hpp"

/// A one-pixel outline, rounded to the nearest pixels. Nothing when a side is 2 or less.
void draw_rect(Image& dst, const Rect& rect, Pal8 color, blend_pf bf = blend_past);

/// Columns floor(x) up to floor(x + w), rows likewise. Nothing when a side is below 1.
void draw_rect_filled(Image& dst, const Rect& rect, Pal8 color, blend_pf bf = blend_past, int optional = 0);

/// Lays black over the area of `draw_rect_filled`, with an alpha of 0..255.
void darken_rect(Image& dst, const Rect& rect, int alpha);

/// A line between the floored points, both included.
void draw_line(Image& dst, Vec a, Vec b, Pal8 color, blend_pf bf = blend_past);

/// An outline around the floored centre; nothing for a radius below 1. Each pixel is blended once.
void draw_circle(Image& dst, Vec centre, int radius, Pal8 color, blend_pf bf = blend_past);

/// A disc; a radius of 0 is one pixel.
void draw_circle_filled(Image& dst, Vec centre, int radius, Pal8 color);

/// The segment of a uniform cubic B-spline that runs from near `p1` to near `p2`.
void draw_spline(Image& dst, Vec p0, Vec p1, Vec p2, Vec p3, Pal8 color);
