#pragma once
// The scaling of a whole frame, for the effects that let the player choose how.

#include "engine/graphic/image/image.hpp"
#include "util/veci.hpp"

namespace epge {

inline constexpr Str_view scaling_mode_help = "resize algorithm:\n  0 - neighbor;\n  1 - bilinear.\n";

/// Mode 1 is bilinear, any other picks the nearest pixel. A side below 1 gives an empty image, and one far beyond
/// what the editor offers is cut down.
void scale_frame(Image& scaled, const Image& frame, Veci size, int mode);

/// Where `inner` lies in the middle of `outer`.
inline Vec centred(const Image& inner, const Image& outer) {
  return Vec(outer.width() - inner.width(), outer.height() - inner.height()) * 0.5f;
}

} // namespace epge
