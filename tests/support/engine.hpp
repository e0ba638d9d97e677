#pragma once
/// Readies the graphics engine for tests and benchmarks, without a window.
#include "engine/graphic/image/canvas.hpp"
#include "engine/graphic/sprite/sprite.hpp"

namespace test {

/// Opens the shipped archive, loads the colour tables (once), empties the sprite store and makes a black canvas.
void init_engine();

/// The bytes of a PNG file with these pixels, four channels each.
Bytes encode_png(int width, int height, const Bytes& rgba);

/// Pixels of all 256 indices; the same for the same seed.
Image random_image(int width, int height, unsigned seed = 1);

} // namespace test
