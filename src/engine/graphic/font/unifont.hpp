#pragma once
#include <optional>
#include <unordered_map>

#include "engine/graphic/font/font.hpp"
#include "engine/graphic/sprite/sprite.hpp"
#include "util/file/file.hpp"

struct stbtt_fontinfo;

/// A TrueType or OpenType font. A glyph is rasterised on first use and kept; the cache has no lock, so one thread uses
/// a font at a time.
class Unifont : public Font_base {
public:
  struct Glyph {
    Sprite sprite; ///< its width is the glyph's advance
    int top = 0;   ///< the sprite's top row relative to the baseline, negative above it
  };

  /// `sharp` glyphs are white with hard edges; the others are opaque boxes in shades of grey.
  /// Throws `kvt::Error` when the file is not a font.
  Unifont(const File& file, int height, bool sharp = true) : Unifont(file, 0, height, sharp) {}
  ~Unifont() override;

  /// One more than the widest line, so an empty text is 1 wide.
  int text_width(Text_view text) const override;
  /// Draws the first 4,999 characters; one that has no glyph is skipped.
  void draw(Image& dst, Veci pos, Text_view text, blend_pf bf = blend_past, int optional = 0) const override;
  bool is_mono() const override { return m_cell_width != 0; }

  /// Null when the character has no outline. The glyph lives as long as the font.
  const Glyph* get_glyph(char32_t c) const;

protected:
  Unifont(const File& file, int cell_width, int height, bool sharp);

private:
  const Glyph* _load_glyph(char32_t c) const;
  Glyph make_space() const;
  std::optional<Glyph> rasterise(char32_t c) const;

  bool m_sharp;
  Bytes m_font_bytes;
  Unique<stbtt_fontinfo> m_info; ///< points into `m_font_bytes`
  float m_scale = 0;
  mutable std::unordered_map<char32_t, Glyph> m_glyphs;
};

/// A `Unifont` whose glyphs are centred in cells of one size; what does not fit is clipped.
class Unifont_mono final : public Unifont {
public:
  Unifont_mono(const File& file, int cell_width, int height, bool sharp = true)
      : Unifont(file, cell_width, height, sharp) {}
};
