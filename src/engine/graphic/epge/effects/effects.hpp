#pragma once
// The makers of the built-in post-effects; each effect has a source file of its own in this folder.
// An effect keeps its working images between frames, so that drawing does not allocate.

#include "engine/graphic/epge/epge.hpp"

namespace epge {

// Each pixel by its own value.
Unique<Base> make_color_rotation(); ///< combines the indices with a phase that runs with time
Unique<Base> make_epilepsy();       ///< combines the indices with a new random byte every frame
Unique<Base> make_inversion();      ///< a negative

// Grain and trails.
Unique<Base> make_noise();       ///< blends random greys into random pixels
Unique<Base> make_fast_dither(); ///< black and white, by error diffusion along the rows
Unique<Base> make_fading();      ///< moving things leave trails

// Pixels mixed with their neighbours.
Unique<Base> make_crazy_blur(); ///< stretches and squeezes the frame about random cuts
Unique<Base> make_fast_hblur(); ///< averages along the rows
Unique<Base> make_glow();       ///< bright areas bleed into their surroundings
Unique<Base> make_flashes();    ///< bright pixels sparkle

// Pixels moved.
Unique<Base> make_resize();  ///< scales the frame on a plain ground
Unique<Base> make_mirror();  ///< flips the frame
Unique<Base> make_stretch(); ///< slides every second row or column
Unique<Base> make_shaker();  ///< lays the frame over itself at a random offset

// The frame in pieces.
Unique<Base> make_shuffler();         ///< moves and turns square blocks
Unique<Base> make_pixelate();         ///< one colour for each 2 x 2 square
Unique<Base> make_pixels_per_frame(); ///< shows only a moving run of pixels

// Imitations of a screen.
Unique<Base> make_display_3d(); ///< the frame floats before a smaller, darker copy
Unique<Base> make_interlacer(); ///< each frame refreshes only some rows and columns
Unique<Base> make_scanline();   ///< darkens or lightens every second row or column

} // namespace epge
