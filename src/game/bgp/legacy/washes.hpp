#pragma once
/// Patterns that wash the canvas with one colour or one gradient.
#include "engine/graphic/image/image.hpp"

/// A new random grey or red in every draw.
void bgp_epilepsy(Image& dst, int frame);
/// A pulsing red gradient, dithered to two tones.
void bgp_red_gradient(Image& dst, int frame);
/// A slower one under a crawling five-level dither.
void bgp_red_gradient_2(Image& dst, int frame);
