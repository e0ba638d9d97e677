#pragma once
#include <vector>

#include "util/types.hpp"

struct Palette_entry {
  Str path; ///< the resource name
  Str name; ///< what the player sees: the file name without its extension
};
using Palette_entries = std::vector<Palette_entry>;

/// The palettes among the resources, around the colour circle from rose, and dark to light within one hue.
/// Each file is decoded once; one that is no palette is skipped with a warning.
Palette_entries get_palette_files();

/// The place of the palette in use in `palettes`, or 0 when it is not among them.
std::size_t get_cur_palette_index(const Palette_entries& palettes);

/// Makes `path` the palette in use and shows it.
void set_palette(const Str& path);

/// Applies a palette picked at random, or the default one when there is none to pick.
void set_random_palette();
