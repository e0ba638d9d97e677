#pragma once
#include "engine/graphic/image/image.hpp"
#include "util/types.hpp"

namespace graphic {
/// The picture that each frame is drawn into. The host creates it before any scene runs.
inline Unique<Image> canvas;
} // namespace graphic

/// Makes a black canvas of the size in the settings. @throws kvt::Error if it is empty or too large, naming the
/// size and, when `origin` is not empty, where that size was set (the settings file and its member).
void init_canvas(Str_view origin);
