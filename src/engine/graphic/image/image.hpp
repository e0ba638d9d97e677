#pragma once
#include <optional>
#include <span>
#include <vector>

#include "engine/graphic/image/color.hpp"
#include "util/resource.hpp"

/// Gives the pixel that results from drawing `in` over `bg`; the functions are in `blend.hpp`.
using blend_pf = Pal8 (*)(Pal8 in, Pal8 bg, int optional);

/// A row-major picture of palette indices, with no gaps between its rows.
/// A side outside 1..max_side never throws: it logs a warning and leaves the image empty.
/// Copies and moves carry the pixels but not the path.
class Image : public Resource {
public:
  static constexpr int max_side = 16384;

  Image() = default;
  /// Black unless a colour is given.
  Image(int width, int height, std::optional<Pal8> color = {});
  Image(const Image& other);
  Image(Image&& other) noexcept;
  Image& operator=(const Image& other);
  Image& operator=(Image&& other) noexcept;

  /// Whether both sides are valid; logs a warning when they are not.
  static bool size_check(int width, int height);

  /// Resizes in place. The storage never shrinks, so doing this each frame does not allocate.
  /// Without a colour the old bytes stay at their offsets and new ones are black.
  void init(int width, int height, std::optional<Pal8> color = {});
  void fill(Pal8 color);

  int width() const { return m_width; }
  int height() const { return m_height; }
  /// The number of pixels.
  int size() const { return m_width * m_height; }
  bool empty() const { return m_width == 0; }
  bool contains(int x, int y) const {
    return static_cast<unsigned>(x) < static_cast<unsigned>(m_width) &&
           static_cast<unsigned>(y) < static_cast<unsigned>(m_height);
  }

  // Unchecked access. In a hot loop take a row first: a store through `Pal8&` may alias anything,
  // so the compiler would read the width and the buffer's address again for each pixel.
  Pal8* data() { return m_pixels.data(); }
  const Pal8* data() const { return m_pixels.data(); }
  std::span<Pal8> pixels() { return {data(), static_cast<std::size_t>(size())}; }
  std::span<const Pal8> pixels() const { return {data(), static_cast<std::size_t>(size())}; }
  std::span<Pal8> row(int y) { return pixels().subspan(y * m_width, m_width); }
  std::span<const Pal8> row(int y) const { return pixels().subspan(y * m_width, m_width); }
  Pal8& operator[](int index) { return m_pixels[index]; }
  const Pal8& operator[](int index) const { return m_pixels[index]; }
  Pal8& operator()(int x, int y) { return m_pixels[x + y * m_width]; }
  const Pal8& operator()(int x, int y) const { return m_pixels[x + y * m_width]; }

  /// The pixel, or `outside` beyond the image.
  Pal8 get(int x, int y, Pal8 outside = pal8::black) const { return contains(x, y) ? (*this)(x, y) : outside; }

  /// The pixel at coordinates folded by `mirror`; `if_empty` for an empty image.
  Pal8 get_mirror(int x, int y, Pal8 if_empty = pal8::black) const {
    return empty() ? if_empty : (*this)(mirror(x, m_width), mirror(y, m_height));
  }

  /// Folds a coordinate into 0..side-1. It is lopsided: -1 gives 1, but `side` gives side - 1.
  static constexpr int mirror(int position, int side) {
    if (position < 0)
      return -(position % side);
    return position < side ? position : side - position % side - 1;
  }

  /// Writes a pixel, unless it lies beyond the image.
  void set(int x, int y, Pal8 color) {
    if (contains(x, y))
      (*this)(x, y) = color;
  }

  /// Blends a pixel, unless it lies beyond the image.
  void set(int x, int y, Pal8 color, blend_pf bf, int optional = 0) { set(x, y, bf(color, get(x, y), optional)); }

  /// Compares the sizes and the pixels.
  bool operator==(const Image& other) const;

private:
  std::vector<Pal8> m_pixels; ///< may be longer than `size()`
  int m_width = 0;
  int m_height = 0;
};
