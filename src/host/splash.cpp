/*
 * Paints a small text bitmap onto a black image, each character that is not a space becoming one
 * filled square.
 */
#include "host/splash.hpp"

#include "engine/graphic/util/primitives.hpp"

namespace {

// No font has been loaded yet.
constexpr std::array<Str_view, 4> picture{
    "#  ##   #   #   #####                 ",
    "###     #   #     #                   ",
    "# ##     # #      #                   ",
    "#  ## #   #   #   #      ##   ##   ## ",
};
// In pixels: the # at column 3 of row 0 is drawn at x = 30 + 3 * 2 = 36, y = 30.
constexpr int origin = 30;
constexpr int cell = 2;
constexpr Pal8 ink = 166;

} // namespace

void draw_splash(Image& dst) {
  dst.fill(pal8::black);
  for (std::size_t y = 0; y < picture.size(); ++y)
    for (std::size_t x = 0; x < picture[y].size(); ++x)
      if (picture[y][x] != ' ')
        draw_rect_filled(dst, {origin + x * cell, origin + y * cell, cell, cell}, ink);
}
