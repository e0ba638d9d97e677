#include "game/bgp/legacy/letters.hpp"

#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/pixel-ops.hpp"
#include "engine/graphic/util/resize.hpp"
#include "game/bgp/legacy/layers.hpp"

namespace {

constexpr Text_view letters_and_digits = U"1234567890ZKLMNPABCDEFGIJLXVQRTYUH";
constexpr Text_view symbols = U"1234567890ZKLMNPABCDEFGIJLXVQRTYUH-=+_|/\\!@#$%^&*(){}[]><?\"'.,:;";
constexpr unsigned field_head_start = 123;

void draw_character_field(Image& dst, Text_view alphabet, unsigned line_length, unsigned counter) {
  constexpr unsigned line_count = 24;
  utf32 text;
  for (unsigned line = 0; line < line_count; ++line) {
    for (unsigned column = 0; column < line_length; ++column) {
      counter += line * line + column;
      text += alphabet[counter % alphabet.size()];
    }
    text += U'\n';
  }
  dst.fill(pal8::black);
  graphic::font->draw(dst, {}, text);
}

/// The row that an edge has reached which falls 3 rows a frame and starts again after `height` rows.
int falling_row(int frame, int height) {
  return static_cast<int>(std::int64_t{3} * frame % height);
}

/// Draws those lines of a fixed, overlapping grid of names that may touch the rows from `top` to `bottom`.
void draw_names(Image& dst, int top, int bottom) {
  constexpr Veci pitch{36, 10};
  constexpr Veci last{504, 490};
  const int reach = graphic::font->height();
  for (int y = 0; y <= last.y; y += pitch.y)
    if (y + reach >= top && y - reach <= bottom)
      for (int x = 0; x <= last.x; x += pitch.x)
        graphic::font->draw(dst, {x, y}, U"K.V.T");
}

/// Blacks out the rows of `disc` that a wipe hides. The wipe uncovers it from the top, then covers it from the top.
void wipe(Image& disc, int frame) {
  const int edge = falling_row(frame, disc.height());
  const bool uncovering = falling_row(frame, 2 * disc.height()) < disc.height();
  for (int y = 0; y < disc.height(); ++y)
    apply_color_map(disc.row(y), table_row(table_and, uncovering != (edge < y) ? pal8::white : pal8::black));
}

/// Sets some of the 3 x 3 dots from `corner` on, stepping `random` once for each.
void draw_dot_glyph(Image& page, Veci corner, unsigned salt, std::uint32_t& random) {
  constexpr int side = 3;
  constexpr Pal8 ink = 111;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      page(corner.x + x, corner.y + y) = (salt + x + y) * random % 1000 > 500 ? ink : pal8::black;
      random = random * 8253729 + 2396403;
    }
}

} // namespace

void bgp_kvt_text_lines(Image& dst, int frame) {
  constexpr int band_height = 67;
  constexpr Pal8 dimming = 85;

  const int top = falling_row(frame, dst.height());
  const int bottom = top + band_height - 1;
  dst.fill(pal8::black);
  draw_names(dst, top, bottom);
  for (int y = 0; y < dst.height(); ++y)
    if (const int nearest = std::clamp(y, top, bottom); nearest != y)
      std::copy_n(&dst(0, nearest), dst.width(), &dst(0, y));
  apply_table_sub_safe(dst, dimming);
}

void bgp_unicode(Image& dst, int frame) {
  constexpr unsigned line_length = 80;
  constexpr unsigned frames_per_text = 600;
  draw_character_field(dst, letters_and_digits, line_length, (frame + field_head_start) / frames_per_text);
}

void bgp_unicode_red(Image& dst, int frame) {
  constexpr unsigned line_length = 100;
  draw_character_field(dst, symbols, line_length, frame + field_head_start);
  apply_color_map(dst, table_row(table_and_safe, pal8::red_end));
}

void bgp_circle_with_text(Image& dst, int frame) {
  Image disc(dst.width(), dst.height());
  bgp::draw_big_disc(disc, pal8::white);
  bgp_unicode_red(dst, frame);
  blend_image(dst, disc, blend_and);
  wipe(disc, frame);
  bgp::redden(disc);
  blend_image(dst, disc, blend_max);
}

void bgp_pixel_font(Image& dst, int frame) {
  constexpr Veci cells{64, 34};
  constexpr Veci cell_size{4, 6}; // in dots, which are 2 x 2 pixels
  constexpr Veci glyph_corner{1, 3};
  constexpr int cells_per_word = 8;
  constexpr int frames_per_page = 200;
  constexpr int first_salt = 4;

  Image page(cells.x * cell_size.x, cells.y * cell_size.y);
  std::uint32_t random = frame / frames_per_page;
  for (int row = 0; row < cells.y; ++row)
    for (int column = 0; column < cells.x; ++column)
      if (const bool is_space = (column + 1) % cells_per_word == 0; !is_space)
        draw_dot_glyph(page, Veci(column * cell_size.x, row * cell_size.y) + glyph_corner, first_salt + row + column,
                       random);
  zoom_x2(page);
  insert(dst, page, {});
}
