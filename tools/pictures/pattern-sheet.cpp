// Draws a labelled thumbnail of every background pattern, as docs/patterns.png.

#include "contact-sheet.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/image/image-save.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "game/bgp/registry.hpp"
#include "support/game/headless-game.hpp"
#include "util/random.hpp"
#include "util/unicode.hpp"

namespace {

constexpr Veci canvas_size{512, 384};
constexpr int shrink = 2;
constexpr int columns = 8;

/// Some patterns draw nothing but what they make of the menu, so they are fed a likeness of it.
void draw_menu(Image& canvas) {
  graphic::font_big->draw(canvas, {215, 130}, U"K.V.T");
  graphic::font->draw(canvas, {220, 180}, U"Start\nOptions\nExit");
  draw_rect(canvas, {196, 116, 120, 130}, pal8::red_end);
}

/// The pattern as it looks after a while, with time for trails to form.
Image play(const Str& name) {
  constexpr int updates_per_frame = 4;
  constexpr double update_time = 1.0 / 240;
  constexpr int unseen_frames = 1500;
  constexpr int drawn_frames = 60;

  set_rand_seed(1);
  Image canvas(canvas_size.x, canvas_size.y);
  const auto pattern = bgp::make(name);
  for (int frame = 0; frame < unseen_frames + drawn_frames; ++frame) {
    for (int i = 0; i < updates_per_frame; ++i)
      pattern->update(update_time);
    if (frame >= unseen_frames) {
      draw_menu(canvas);
      pattern->draw(canvas);
    }
  }
  return canvas;
}

/// Each pixel is the average of a 2 x 2 block.
Image thumbnail(const Image& canvas) {
  Image small(canvas.width() / shrink, canvas.height() / shrink);
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) {
      const auto pair = [&](int row) { return blend_avr(canvas(x * shrink, row), canvas(x * shrink + 1, row)); };
      small(x, y) = blend_avr(pair(y * shrink), pair(y * shrink + 1));
    }
  return small;
}

Image draw_sheet() {
  std::vector<Labelled_picture> cells;
  for (const Str& name : bgp::get_list())
    cells.push_back({utf8_to_32(name), thumbnail(play(name))});
  return contact_sheet(cells, columns);
}

} // namespace

int main() {
  const Headless_game game;
  save(draw_sheet(), source_dir() + "docs/patterns.png");
}
