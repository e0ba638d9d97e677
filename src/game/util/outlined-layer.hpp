#pragma once
#include "engine/graphic/image/image.hpp"
#include "util/vec.hpp"

/// Light text on black together with a dark border around it, so that it can be read on any picture.
class Outlined_layer {
public:
  enum class Border {
    thin,   ///< one pixel
    round,  ///< two pixels, without the corners
    square, ///< two pixels
  };

  Outlined_layer() = default;
  Outlined_layer(Image content, Border border);

  /// Lays the border, then the content, over `dst` with the top left corner at `pos`.
  void draw(Image& dst, Vec pos) const;

  const Image& content() const { return m_content; }

private:
  Image m_content;
  Image m_outline;
};
