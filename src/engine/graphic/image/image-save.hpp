#pragma once
#include "engine/graphic/image/image.hpp"

/// Writes an RGB PNG file in the colours that are on screen.
/// @throws kvt::Error if the picture cannot be encoded or written
void save(const Image& image, const Str& path);
