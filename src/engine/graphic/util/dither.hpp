#pragma once
/// Ordered dithering with a 16 x 16 matrix.
#include "engine/graphic/image/image.hpp"

inline constexpr int dither_side = 16;

/// The matrix, row by row: 256 evenly spaced thresholds in [-0.5, 0.5).
extern const std::array<float, dither_side * dither_side> dither_thresholds;

/// Reduces greys to five levels and reds to two. `offset` shifts the pattern diagonally.
void dither_ordered(Image& image, int offset = 0);

/// The dark and the light choice for greys, then for reds.
using Two_tone_colors = std::array<Pal8, 4>;

/// Black and white for greys, black and the lightest red for reds.
inline constexpr Two_tone_colors stark_two_tone{pal8::black, pal8::white, pal8::black, pal8::red_end};

/// Reduces each ramp to two colours. An `amount` of 0 is a plain threshold, 1 a full dither.
void dither_two_tone(Image& image, const Two_tone_colors& colors, float amount);
