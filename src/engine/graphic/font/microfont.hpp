#pragma once
#include <array>

#include "engine/graphic/font/font.hpp"
#include "engine/graphic/sprite/sprite.hpp"

/// A tiny monospace ASCII font, cut from a sheet of white glyphs on black that runs column by column.
/// Every character above 127 is drawn as glyph 127.
class Microfont_mono final : public Font_base {
public:
  /// Reads the description at a resource path. Every key is required; a faulty description throws `kvt::Error`.
  ///
  ///     {"glyph": {"w": 4, "h": 6, "space_w": 1, "space_h": 1},
  ///      "glyphs_file": "path/of/sheet.png",
  ///      "grid": {"w": 16, "h": 8, "space": 1}}
  explicit Microfont_mono(const Str& description_path);

  int text_width(Text_view text) const override;
  /// Draws the first 7,999 characters.
  void draw(Image& dst, Veci pos, Text_view text, blend_pf bf = blend_past, int optional = 0) const override;
  bool is_mono() const override { return true; }

private:
  void cut_glyphs(const Image& sheet, int columns, int rows, int gap);

  std::array<Sprite, 128> m_glyphs;
};
