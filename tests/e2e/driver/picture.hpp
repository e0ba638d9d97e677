#pragma once
#include <optional>

#include "engine/graphic/util/rect.hpp"
#include "util/types.hpp"

/// A true-colour picture: a piece of the screen, or a screenshot.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels; ///< 0xRRGGBB, row by row

  std::uint32_t at(int x, int y) const { return pixels.at(y * width + x); }

  /// The smallest rectangle around all that is not black.
  Recti lit_area() const;

  bool operator==(const Picture&) const = default;
};

/// Nothing while the file is not a whole picture.
std::optional<Picture> load_picture(const Str& path);

/// For a look at what a test saw.
void save_picture(const Picture& picture, const Str& path);
