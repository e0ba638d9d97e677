#pragma once
/// Value noise: cloudy grey pictures that depend only on their arguments.
#include "engine/graphic/image/image.hpp"
#include "util/vec.hpp"

/// Fills the image with five octaves of one weight, shifted by `offset` pixels.
void fill_noise(Image& image, Vec offset, float weight);

/// Adds weight * noise((x / divisor + offset.x) * frequency, likewise for y) to the sum of each
/// pixel; the noise lies in [-1, 1). `layout` only gives the size; `sums` has one entry per pixel.
void noise_octave(std::span<float> sums, const Image& layout, Vec offset, float frequency, float weight,
                  float divisor = 1);

/// Maps the sums from [-1, 1] to the grey ramp.
void noise_to_grey(Image& image, std::span<const float> sums);
