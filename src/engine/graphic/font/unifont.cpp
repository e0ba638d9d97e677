/*
 * Turns the outlines of a font file into sprites and draws text with them. Construction sets the
 * metrics, opens the font over its own copy of the bytes and fills the cache with the common ASCII
 * glyphs. Later both measuring and drawing ask `get_glyph`, which rasterises a character that the
 * cache lacks, so even these const calls may change the cache. A non-zero cell width makes the
 * font monospace.
 */
#include "engine/graphic/font/unifont.hpp"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cstdint>

#include "engine/graphic/util/insert.hpp"
#include "util/error.hpp"
#include "util/log.hpp"

namespace {
constexpr std::size_t max_drawn_characters = 4'999;
constexpr char32_t first_preloaded = 33;
constexpr char32_t last_preloaded = 127;
constexpr int baseline_below_middle = 2;
constexpr unsigned char half_coverage = 128;
/// The rasteriser reads this much of a file before it can refuse it.
constexpr std::size_t font_header_size = 12;

// The rasteriser allocated the bitmap, so its own function must release it.
struct Free_bitmap {
  void operator()(unsigned char* bitmap) const { stbtt_FreeBitmap(bitmap, nullptr); }
};

// An 8 px glyph in an 11 px cell starts at column 1; a 16 px one starts at -2 and loses 2 columns
// on the left and 3 on the right. The row stays 0, so the glyph's `top` still holds.
Sprite centred_in_cell(const Sprite& glyph, int width, int height) {
  Sprite cell(width, height);
  const Vec pos((width - glyph.width()) / 2, 0);
  insert(cell.image, glyph.image, pos);
  insert(cell.mask, glyph.mask, pos);
  return cell;
}
} // namespace

Unifont::Unifont(const File& file, int cell_width, int height, bool sharp)
    : m_sharp(sharp), m_font_bytes(file.data), m_info(std::make_unique<stbtt_fontinfo>()) {
  log_debug("loading font \"{}\"", file.get_path());
  m_cell_width = cell_width;
  m_height = height;
  m_letter_spacing = 1;
  m_line_spacing = 1;

  // Only offset 0 passes, the value that `stbtt_InitFont` gets below; a collection, whose first
  // font lies further in, is refused.
  const bool readable =
      m_font_bytes.size() >= font_header_size && stbtt_GetFontOffsetForIndex(m_font_bytes.data(), 0) == 0;
  kvt::require(readable && stbtt_InitFont(m_info.get(), m_font_bytes.data(), 0), "Unifont: stbtt_InitFont error");
  m_scale = stbtt_ScaleForPixelHeight(m_info.get(), static_cast<float>(height));

  // Runs last, since rasterising needs the opened font, the scale and the cell size.
  for (char32_t c = first_preloaded; c <= last_preloaded; ++c)
    _load_glyph(c);
}

// Defined here, where `stbtt_fontinfo` is complete; the header only declares it, and the owning
// pointer must delete it.
Unifont::~Unifont() = default;

int Unifont::text_width(Text_view text) const {
  // In cells of 11 px with spacing 1, "abc" measures 1 + 3 × 12 = 37.
  return 1 + widest_line(text, [this](char32_t c) {
           if (is_mono())
             return m_cell_width + m_letter_spacing;
           const Glyph* glyph = get_glyph(c);
           return glyph ? glyph->sprite.width() + m_letter_spacing : 0;
         });
}

void Unifont::draw(Image& dst, Veci pos, Text_view text, blend_pf bf, int optional) const {
  // For height 16 this is 10 rows below the pen, so a glyph with `top` -10 starts at the pen's own
  // row.
  const int baseline = m_height / 2 + baseline_below_middle;
  lay_out(pos, text.substr(0, max_drawn_characters), [&](char32_t c, Veci pen) {
    const Glyph* glyph = get_glyph(c);
    if (!glyph)
      return 0;
    insert(dst, glyph->sprite, Vec(pen.x, pen.y + baseline + glyph->top), bf, optional);
    return glyph->sprite.width() + m_letter_spacing;
  });
}

const Unifont::Glyph* Unifont::get_glyph(char32_t c) const {
  const auto cached = m_glyphs.find(c);
  return cached != m_glyphs.end() ? &cached->second : _load_glyph(c);
}

const Unifont::Glyph* Unifont::_load_glyph(char32_t c) const {
  std::optional<Glyph> glyph = c == U' ' ? make_space() : rasterise(c);
  if (!glyph) {
    log_debug("stbtt_GetCodepointBitmap error ({:x})\n", static_cast<std::uint32_t>(c));
    return nullptr;
  }
  if (m_cell_width != 0)
    glyph->sprite = centred_in_cell(glyph->sprite, m_cell_width, m_height);
  // Map elements stay in place when the table grows, so pointers handed out earlier remain valid.
  return &m_glyphs.emplace(c, std::move(*glyph)).first->second;
}

// A space has no outline to rasterise and would count as missing, so its width comes from the
// font's advance.
Unifont::Glyph Unifont::make_space() const {
  int advance = 0;
  stbtt_GetCodepointHMetrics(m_info.get(), ' ', &advance, nullptr);
  return {Sprite(static_cast<int>(advance * m_scale), 1), -1};
}

std::optional<Unifont::Glyph> Unifont::rasterise(char32_t c) const {
  int width = 0;
  int height = 0;
  int top = 0;
  const std::unique_ptr<unsigned char[], Free_bitmap> coverage(
      stbtt_GetCodepointBitmap(m_info.get(), m_scale, m_scale, static_cast<int>(c), &width, &height, nullptr, &top));
  if (!coverage)
    return std::nullopt;

  Glyph glyph{Sprite(width, height), top};
  for (int i = 0; i < glyph.sprite.image.size(); ++i) {
    // A sharp glyph leaves fainter pixels as the new sprite has them: coverage 127 is skipped, 128
    // turns white.
    if (m_sharp && coverage[i] < half_coverage)
      continue;
    glyph.sprite.image[i] = m_sharp ? pal8::white : std::min<Pal8>(coverage[i], pal8::grey_end);
    glyph.sprite.mask[i] = mask_opaque;
  }
  return glyph;
}
