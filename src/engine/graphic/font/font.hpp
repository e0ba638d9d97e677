#pragma once
#include <string_view>

#include "engine/graphic/image/image.hpp"
#include "engine/graphic/util/blend.hpp"
#include "util/veci.hpp"

/// Text as the fonts take it; a `utf32` or a U"" literal converts without allocating.
using Text_view = std::u32string_view;

/// What every font can do: measure a text and draw it into an image. '\n' starts a new line, '\r' returns to the start
/// of the line.
class Font_base {
public:
  Font_base() = default;
  Font_base(const Font_base&) = delete;
  Font_base& operator=(const Font_base&) = delete;
  virtual ~Font_base() = default;

  /// Width of the widest line. A line break counts as a character of the line that it opens.
  virtual int text_width(Text_view text) const = 0;
  /// Lines × line spacing × height. Layouts are tuned to this figure, although it leaves out the gaps between drawn
  /// lines.
  int text_height(Text_view text) const;
  /// The width as x and the height as y.
  Veci text_size(Text_view text) const { return {text_width(text), text_height(text)}; }

  /// Draws `text` with its top-left corner at `pos`, clipped to `dst`; `optional` is handed to the blend.
  virtual void draw(Image& dst, Veci pos, Text_view text, blend_pf bf = blend_past, int optional = 0) const = 0;

  virtual bool is_mono() const = 0;
  /// The fixed width of a character, 0 in a proportional font.
  int cell_width() const { return m_cell_width; }
  int height() const { return m_height; }
  int letter_spacing() const { return m_letter_spacing; }
  int line_spacing() const { return m_line_spacing; }

protected:
  /// Moves the pen through `text`. `put(character, pen)` draws one character and returns how far the pen advances.
  template <class Put>
  void lay_out(Veci origin, Text_view text, Put put) const {
    // Text from this far away cannot reach any image, and the pen would overflow.
    constexpr int far = 1 << 30;
    if (origin.x > far || origin.y > far || origin.x < -far || origin.y < -far)
      return;
    Veci pen = origin;
    for (const char32_t c : text) {
      if (c == U'\n')
        pen = {origin.x, pen.y + m_height + m_line_spacing};
      else if (c == U'\r')
        pen.x = origin.x;
      else
        pen.x += put(c, pen);
    }
  }

  /// The largest sum of `advance(character)` over a line.
  template <class Advance>
  static int widest_line(Text_view text, Advance advance) {
    int widest = 0;
    int line = 0;
    for (const char32_t c : text) {
      if (c == U'\n')
        line = 0;
      line += advance(c);
      if (line > widest)
        widest = line;
    }
    return widest;
  }

  int m_cell_width = 0;
  int m_height = 0;
  int m_letter_spacing = 0;
  int m_line_spacing = 0;
};
