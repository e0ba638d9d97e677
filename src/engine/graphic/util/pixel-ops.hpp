#pragma once
/// Passes that change every pixel by its own value alone.
#include "engine/graphic/image/image.hpp"

/// Every pixel p becomes map[p]. Takes a `make_color_map` or a `table_row`.
void apply_color_map(std::span<Pal8> pixels, std::span<const Pal8, pal8::count> map);
void apply_color_map(Image& image, std::span<const Pal8, pal8::count> map);

/// Darkens every pixel, as `blend_sub_safe(amount, p)` does.
void apply_table_sub_safe(Image& image, Pal8 amount);

/// Inverts the lightness of every pixel within its ramp.
void apply_table_inv_safe(Image& image);

/// A copy that uses the grey ramp only.
Image to_grey(const Image& src);

/// Stretches (factor above 1) or flattens the lightness about one half.
void contrast(Image& image, float factor);
