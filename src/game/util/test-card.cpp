/*
 * Paints a fixed layout of panels over a black canvas with a grid. Each helper gets its place as a
 * rectangle in canvas pixels. The order matters where a panel blends with what lies below: the
 * circles panel only dims the grid, which therefore has to be there first. The circles and one of
 * the fans are drawn on images of their own and then inserted, so they cannot spill over their
 * neighbours.
 */
#include "game/util/test-card.hpp"

#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "engine/graphic/util/resize.hpp"
#include "game/util/ranges.hpp"
#include "util/random.hpp"

namespace {

constexpr Pal8 red = pal8::red_end;

Vec corner_of(const Recti& panel) {
  return {panel.x, panel.y};
}

/// Darkens a panel, to black unless a blend is given.
void clear(Image& dst, const Recti& panel, blend_pf bf = blend_past) {
  draw_rect_filled(dst, {panel.x, panel.y, panel.w, panel.h}, pal8::black, bf);
}

/// The frame takes in one more column and row, where the panel's lines end.
void outline(Image& dst, const Recti& panel, Pal8 color) {
  draw_rect(dst, {panel.x, panel.y, panel.w + 1, panel.h + 1}, color);
}

/// Sets each pixel of a panel to `color_at(x, y)`, counted from its corner.
template <class Color_at>
void paint(Image& dst, const Recti& panel, Color_at color_at) {
  for (int y = 0; y < panel.h; ++y)
    for (int x = 0; x < panel.w; ++x)
      dst.set(panel.x + x, panel.y + y, static_cast<Pal8>(color_at(x, y)));
}

void draw_grid(Image& dst) {
  constexpr int cell = 8;
  constexpr Pal8 color = 44;
  // A line is drawn only where a whole cell still fits: at a height of 384 the last one is at 376.
  for (int y = 0; y + cell <= dst.height(); y += cell)
    draw_line(dst, {0, y}, {dst.width(), y}, color);
  for (int x = 0; x + cell <= dst.width(); x += cell)
    draw_line(dst, {x, 0}, {x, dst.height()}, color);
}

template <Pal8 (*color_of)(float lightness)>
void draw_ramps(Image& dst, const Recti& across, const Recti& down) {
  // The lightness stops just short of 1: across 160 pixels the last value is 159 / 160.
  paint(dst, across, [&](int x, int) { return color_of(ratio<real>(x, across.w)); });
  paint(dst, down, [&](int, int y) { return color_of(ratio<real>(y, down.h)); });
}

/// Lines from the top left corner of a square to its two far sides.
void draw_fan(Image& dst, Vec corner, int side, Pal8 color) {
  constexpr int gaps = 20;
  for (int i = 0; i <= gaps; ++i) {
    // With a side of 136 the ends lie 6.8 pixels apart. The last pair of lines is the same
    // diagonal twice.
    const real along = static_cast<real>(side * i) / gaps;
    draw_line(dst, corner, corner + Vec(side, along), color);
    draw_line(dst, corner, corner + Vec(along, side), color);
  }
}

void draw_aliased_fan(Image& dst, const Recti& panel) {
  clear(dst, panel);
  // The fan takes the width as its side, so the panel has to be square.
  draw_fan(dst, corner_of(panel), panel.w, pal8::white);
  outline(dst, panel, pal8::white);
}

void draw_downscaled_fan(Image& dst, const Recti& panel) {
  Image large(panel.w * 3, panel.h * 3);
  draw_fan(large, {}, large.width(), red);
  insert(dst, pixel_downscale_x3(large, Color_get_pattern::box, Color_compute::average), corner_of(panel));
  outline(dst, panel, red);
}

void draw_circles(Image& dst, const Recti& panel) {
  // The radii run 1, 6, 11 and so on up to 296. In a panel of 312 x 152 each centre is about 275
  // from its farthest corner, so the rings reach all of it.
  constexpr int max_radius = 296;
  constexpr int spacing = 5;
  Image circles(panel.w, panel.h);
  for (int radius = 1; radius <= max_radius; radius += spacing)
    for (const Vec centre : {Vec{56, 51}, Vec{256, 101}})
      draw_circle(circles, centre, radius, pal8::white);

  clear(dst, panel, blend_readable);
  insert(dst, circles, corner_of(panel), blend_max);
  outline(dst, panel, pal8::white);
}

/// Stripes that narrow from left to right.
void draw_sweep(Image& dst, const Recti& panel) {
  // The divisions drop the remainder. At a width of 312 the first stripe covers x from 0 to 24,
  // and the last ones are a single pixel wide.
  paint(dst, panel, [&](int x, int) { return x * x / panel.w / 2 % 2 == 0 ? pal8::white : pal8::black; });
}

void draw_noise(Image& dst, const Recti& panel) {
  paint(dst, panel, [](int x, int y) { return y * x * x + rand_byte(); });
  outline(dst, panel, red);
}

/// Recolours the 4-connected region of equal pixels around `seed`, a run of a row at a time.
void fill_region(Image& dst, Veci seed, Pal8 color) {
  const Pal8 old_color = dst.get(seed.x, seed.y);
  // Without this a painted pixel would still count as part of the region, and the runs below would
  // never end.
  if (old_color == color)
    return;

  const auto in_region = [&](int x, int y) { return dst.get(x, y, color) == old_color; };
  for (std::vector<Veci> pending{seed}; !pending.empty();) {
    const Veci start = pending.back();
    pending.pop_back();
    // Another run may have painted this pixel since it was put on the list.
    if (!in_region(start.x, start.y))
      continue;

    int left = start.x;
    while (in_region(left - 1, start.y))
      --left;
    for (int x = left; in_region(x, start.y); ++x) {
      dst(x, start.y) = color;
      // Only the first pixel of each open stretch in the rows above and below is kept. For a run
      // from 3 to 9 beside stretches 1 to 4 and 7 to 12, these are 3 and 7; the walk to the left
      // later finds 1.
      for (const int y : {start.y - 1, start.y + 1})
        if (in_region(x, y) && (x == left || !in_region(x - 1, y)))
          pending.push_back({x, y});
    }
  }
}

/// Cuts the panel up with random lines and fills some of the pieces.
void draw_regions(Image& dst, const Recti& panel) {
  constexpr int cuts_down = 10;
  constexpr int cuts_across = 5;
  constexpr Veci seeds{5, 3};
  clear(dst, panel);
  // The frame has to be closed before the filling starts, as it keeps a fill from running out of
  // the panel.
  outline(dst, panel, red);

  const Vec corner = corner_of(panel);
  for (int i = 0; i < cuts_down; ++i) {
    const Vec top(rand_fast(panel.w), 0);
    draw_line(dst, corner + top, corner + Vec(rand_fast(panel.w), panel.h), red);
  }
  for (int i = 0; i < cuts_across; ++i) {
    const Vec left(0, rand_fast(panel.h));
    draw_line(dst, corner + left, corner + Vec(panel.w, rand_fast(panel.h)), red);
  }

  for (int row = 0; row < seeds.y; ++row)
    for (int column = 0; column < seeds.x; ++column)
      if (rand_bool())
        fill_region(dst, {panel.x + panel.w * column / seeds.x, panel.y + panel.h * row / seeds.y}, red);
}

void draw_random_text(Image& dst, Veci pos) {
  constexpr std::size_t length = 57;
  constexpr unsigned last_code_point = 1024;
  utf32 text(length, U' ');
  for (char32_t& c : text)
    c = rand_fast(last_code_point);
  graphic::font->draw(dst, pos, text);
}

} // namespace

void draw_test_card(Image& dst) {
  dst.fill(pal8::black);
  draw_grid(dst);
  draw_ramps<grey_from_real>(dst, {16, 16, 160, 16}, {16, 40, 16, 136});
  draw_aliased_fan(dst, {40, 40, 136, 136});
  draw_circles(dst, {16, 192, 312, 152});
  draw_downscaled_fan(dst, {336, 192, 136, 136});
  draw_ramps<red_from_real>(dst, {336, 328, 160, 16}, {480, 192, 16, 128});
  draw_sweep(dst, {184, 16, 312, 16});
  draw_noise(dst, {184, 40, 312, 32});
  draw_regions(dst, {184, 80, 312, 96});
  draw_random_text(dst, {16, 352});
}
