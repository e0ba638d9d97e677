/*
 * Plots a moving bar chart that uses the canvas as its memory: each call darkens what is there,
 * adds one column and redraws the axes. Older columns fade step by step, so the canvas must still
 * hold the previous frame.
 */
#include "game/bgp/legacy/graph.hpp"

#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "util/str-util.hpp"

namespace {

constexpr int left_margin = 28;
constexpr int bottom_margin = 25;

/// The bar's height as a part of the chart's, up to three quarters.
real reading(int frame) {
  // The sum is at most 2 + 1 = 3, so a quarter of it stays within 0.75. Frame 0 gives 0.5.
  return std::abs(static_cast<real>(2 * std::cos(frame / 330.0) + std::sin(frame * 0.001))) / 4;
}

void draw_bar(Image& dst, int frame, Veci origin) {
  constexpr int frames_per_column = 3;
  constexpr int opacity = 92;
  const int columns = dst.width() - origin.x;
  // This also keeps the remainder below from dividing by zero.
  if (columns <= 0)
    return;
  // Moves right by a pixel every three frames and wraps: with 400 columns, frame 1203 gives 401 %
  // 400 = 1.
  const int x = origin.x + frame / frames_per_column % columns;
  const int top = static_cast<int>((1 - reading(frame)) * real(origin.y));
  draw_rect_filled(dst, {x, top, 1, origin.y - top}, pal8::red_end, blend_alpha, opacity);
}

void draw_label(Image& dst, Veci pos, int number) {
  graphic::font->draw(dst, pos, n2u32(number));
}

void draw_axes(Image& dst, Veci origin) {
  constexpr int upright_labels = 10;
  constexpr int upright_step = 15;
  constexpr Veci upright_corner{5, 5};
  constexpr int level_labels = 7;
  constexpr int level_step = 200;
  constexpr Veci level_offset{-3, 7};

  draw_line(dst, origin, {dst.width(), origin.y}, pal8::white);
  draw_line(dst, {origin.x, 0}, origin, pal8::white);
  for (int i = 0; i < upright_labels; ++i)
    draw_label(dst, upright_corner + Veci(0, dst.height() * i / upright_labels), (upright_labels - i) * upright_step);
  for (int i = 0; i < level_labels; ++i)
    draw_label(dst, origin + level_offset + Veci(dst.width() * i / level_labels, 0), i * level_step);
}

} // namespace

void bgp_graph(Image& dst, int frame) {
  constexpr int fading = 10;
  const Veci origin(left_margin, dst.height() - bottom_margin);
  darken_rect(dst, {0, 0, dst.width(), dst.height()}, fading);
  draw_bar(dst, frame, origin);
  // Comes last, since the darkening dims the axes too and the bar's first column lies on the
  // upright one.
  draw_axes(dst, origin);
}
