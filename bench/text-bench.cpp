#include <benchmark/benchmark.h>

#include "engine/graphic/font/fonts.hpp"
#include "support/engine.hpp"

namespace {

/// 2,400 glyphs, all on the canvas: two pages of 20 lines of 60.
void draw_glyphs(benchmark::State& state, const Unique<Font_base>* font, blend_pf bf) {
  test::init_engine();
  load_fonts();
  utf32 page;
  for (int line = 0; line < 20; ++line)
    page += U"The quick brown fox jumps over; съешь ещё этих мягких булок!\n";
  Image canvas(512, 384);
  for (auto _ : state) {
    (*font)->draw(canvas, {2, 4}, page, bf);
    (*font)->draw(canvas, {5, 20}, page, bf);
    benchmark::ClobberMemory();
  }
}

BENCHMARK_CAPTURE(draw_glyphs, font, &graphic::font, blend_past);
BENCHMARK_CAPTURE(draw_glyphs, font_blended, &graphic::font, blend_diff);
BENCHMARK_CAPTURE(draw_glyphs, microfont, &graphic::microfont_down, blend_past);

} // namespace
