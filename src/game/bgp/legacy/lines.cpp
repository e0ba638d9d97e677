/*
 * Draws straight lines whose ends or centres are worked out from the frame number, with large
 * multipliers to scatter them and remainders to wrap them at the canvas edges. The rotated bundles
 * are drawn on black first, and a pass along each row then adds the red ground and the shadows.
 */
#include "game/bgp/legacy/lines.hpp"

#include "engine/graphic/util/primitives.hpp"
#include "game/bgp/legacy/geometry.hpp"

namespace {

/// Where one end of line number `line` has slid to along an edge that is `side` long.
std::int64_t slide(std::int64_t travelled, int line, std::int64_t scatter, int side) {
  return (travelled + scatter * line) % side;
}

void draw_bundle(Image& dst, std::uint32_t time, std::uint32_t bundle) {
  constexpr real half_length = 700;
  constexpr int half_width = 20;
  constexpr int spacing = 3;

  const Vec centre((time + 516262 * bundle) % dst.width(), (time + 15125126 * bundle) % dst.height());
  const Vec across = bgp::polar(1, to_radians(std::fmod(real(time + 35325326 * bundle), 360.f)));
  // A quarter turn from `across`, so the lines run at right angles to the direction in which they
  // are spaced.
  const Vec along = Vec(across.y, -across.x) * half_length;
  // The remainder keeps the lightness from 0.5 up to 1: bundle 1 at time 0 gives 1.65 mod 0.5 +
  // 0.5 = 0.65.
  const Pal8 grey = grey_from_real(std::fmod(1.65f * real(bundle) + 0.2f * real(time), 0.5f) + 0.5f);
  for (int offset = -half_width; offset < half_width; offset += spacing)
    draw_line(dst, centre + along + across * real(offset), centre - along + across * real(offset), grey);
}

/// Turns the black of a row red, except in the shadow to the right of each pixel that is not black.
void redden_outside_shadows(std::span<Pal8> row) {
  constexpr int shadow_width = 7;
  // Starts at the full width so that black at the left edge turns red at once. After a lit pixel
  // in column 10, columns 11 to 17 stay black and 18 is red.
  int gap = shadow_width;
  for (Pal8& pixel : row) {
    gap = pixel == pal8::black ? gap + 1 : 0;
    pixel = gap > shadow_width ? pal8::red_end : pixel;
  }
}

} // namespace

void bgp_random_lines_1(Image& dst, int frame) {
  constexpr int line_count = 200;
  const int w = dst.width();
  dst.fill(pal8::red_end);
  for (int i = 0; i < line_count; ++i)
    draw_line(dst, {slide(frame, i, 1421515, w), 0}, {slide(frame, i, 2346632, w), dst.height()}, pal8::white);
}

void bgp_random_lines_2(Image& dst, int frame) {
  constexpr int pair_count = 4;
  const int w = dst.width();
  const int h = dst.height();
  const std::int64_t time = frame;
  dst.fill(pal8::red_end);
  for (int i = 0; i < pair_count; ++i) {
    // The four ends move at one to four times the frame rate, so the slant of each line keeps
    // changing.
    draw_line(dst, {slide(time, i, 5519204, w), 0}, {slide(2 * time, i, 1492945, w), h}, pal8::white);
    draw_line(dst, {0, slide(3 * time, i, 21441335, h)}, {w, slide(4 * time, i, 412499, h)}, pal8::white);
  }
}

void bgp_rotated_lines(Image& dst, int frame) {
  constexpr int bundle_count = 5;
  dst.fill(pal8::black);
  for (int bundle = 0; bundle < bundle_count; ++bundle)
    draw_bundle(dst, frame / 2, bundle);
  // Must follow all the bundles, since the pass tells lines from ground by the black between them.
  for (int y = 0; y < dst.height(); ++y)
    redden_outside_shadows(dst.row(y));
}
