#pragma once
#include "engine/graphic/image/image.hpp"

inline constexpr Pal8 mask_opaque = 0;
inline constexpr Pal8 mask_transparent = 255;

/// Drawing looks at bit 0 of a mask pixel only.
constexpr bool is_opaque(Pal8 mask) {
  return (mask & 1) == 0;
}

/// A picture with on/off transparency. Copies and moves carry the pixels but not the paths.
class Sprite : public Resource {
public:
  Image image;
  Image mask; ///< the size of `image`; `mask_opaque` or `mask_transparent`

  Sprite() = default;
  /// Black and fully transparent.
  Sprite(int width, int height);
  Sprite(Image colors, Image opacity);
  Sprite(const Sprite& other);
  Sprite(Sprite&& other) noexcept;
  Sprite& operator=(const Sprite& other);
  Sprite& operator=(Sprite&& other) noexcept;

  /// Also names the two images, with "-image" and "-mask" appended.
  void set_path(const Str& path) override;

  int width() const { return image.width(); }
  int height() const { return image.height(); }
  bool empty() const { return image.empty() || mask.empty(); }
};
