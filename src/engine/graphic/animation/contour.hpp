#pragma once
#include "engine/graphic/animation/anim.hpp"
#include "util/types.hpp"

/// A white line of one pixel just outside the opaque shape of `src`, on a sprite that is one pixel larger on every
/// side.
Sprite extract_contour(const Sprite& src);

/// The animation registered as `new_name`. On first use it is made from `source_name`, with every sprite replaced by
/// its contour. Throws `kvt::Error` when the source is not registered or the new name is empty.
const Shared<Anim>& make_contour_anim(const Str& source_name, const Str& new_name);
