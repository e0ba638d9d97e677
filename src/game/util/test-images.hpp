#pragma once
// The pictures on which the player judges a palette or a chain of post-effects.

#include "core/image-fwd.hpp"
#include "util/types.hpp"

/// The resource names of all test images, in byte order.
Strs get_test_image_files();

/// Covers `dst` with the image named by `test_image_path`, or with black when that cannot be loaded.
void draw_test_image(Image& dst);
