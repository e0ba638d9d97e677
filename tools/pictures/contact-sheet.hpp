#pragma once
// The layout of the documents' overview pictures.

#include "engine/graphic/image/image.hpp"
#include "util/types.hpp"

struct Labelled_picture {
  utf32 label;
  Image picture;
};

/// The pictures in rows, each under its label. There is at least one, all have one size, and the fonts are loaded.
Image contact_sheet(std::span<const Labelled_picture> cells, int columns);
