#pragma once
#include "engine/graphic/image/image.hpp"

/// Decodes a picture file into the nearest palette indices; alpha is dropped and the path stays.
/// @throws kvt::Error if there are no bytes or they are not a picture; `dst` is then unchanged
void load(Image& dst, std::span<const std::uint8_t> bytes);
