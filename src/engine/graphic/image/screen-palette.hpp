#pragma once
#include "engine/graphic/image/palette.hpp"
#include "util/types.hpp"

namespace graphic {
/// The colours on screen, and so in screenshots.
inline std::array<Rgb24, pal8::count> palette_colors = pal8_default_rgb;
} // namespace graphic

/// Reads `graphic::palette_file` into `graphic::palette_colors`. A file that cannot be used gives a warning and
/// plain ramps, and the setting returns to the default file.
void load_palette_colors();

/// Stores the path, or the default one in place of an empty path, and loads the colours.
void select_palette_file(const Str& path);
