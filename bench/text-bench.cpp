/*
 * Times the drawing of glyphs that are already cached, for two fonts and several blend functions,
 * and counts the allocations made on the way. One draw before the loop fills the cache, so the
 * timed passes only repeat known glyphs.
 */
#include <benchmark/benchmark.h>

#include "engine/graphic/font/fonts.hpp"
#include "support/allocations/allocation-count.hpp"
#include "support/engine.hpp"

namespace {

/// 2,400 glyphs, all on the canvas: two pages of 20 lines of 60. Fails if a cached glyph allocates.
void draw_glyphs(benchmark::State& state, const Unique<Font_base>* font, blend_pf bf) {
  test::init_engine();
  load_fonts();
  utf32 page;
  for (int line = 0; line < 20; ++line)
    page += U"The quick brown fox jumps over; съешь ещё этих мягких булок!\n";
  Image canvas(512, 384);
  (*font)->draw(canvas, {}, page, bf); // fills the cache
  std::size_t allocations = 0;
  for ([[maybe_unused]] auto _ : state) {
    const std::size_t before = allocation_count();
    (*font)->draw(canvas, {2, 4}, page, bf);
    (*font)->draw(canvas, {5, 20}, page, bf);
    benchmark::ClobberMemory();
    // Only the difference across the two draws is added, so allocations of the set-up do not
    // count.
    allocations += allocation_count() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  if (allocations != 0)
    state.SkipWithError("drawing cached glyphs allocated memory");
}

// The owner's address is registered, because the fonts are loaded only when the benchmark runs.
BENCHMARK_CAPTURE(draw_glyphs, font, &graphic::font, blend_past);
BENCHMARK_CAPTURE(draw_glyphs, font_blended, &graphic::font, blend_diff);
BENCHMARK_CAPTURE(draw_glyphs, microfont, &graphic::microfont_down, blend_past);

} // namespace
