// What each registered background pattern costs at a new frame number.

#include <benchmark/benchmark.h>

#include "engine/graphic/font/fonts.hpp"
#include "game/bgp/registry.hpp"
#include "support/engine.hpp"

namespace {

void draw_pattern(benchmark::State& state, const Str& name) {
  constexpr double frame_time = 1.0 / 60;
  // A menu is seldom open for longer, and some patterns thin out as the minutes pass.
  constexpr int frames_per_visit = 3600;

  test::init_engine();
  if (!graphic::font)
    load_fonts();
  Image canvas = test::random_image(512, 384);
  auto pattern = bgp::make(name);
  pattern->draw(canvas); // loads the pattern's pictures

  int frame = 0;
  for ([[maybe_unused]] auto _ : state) {
    if (++frame % frames_per_visit == 0)
      pattern = bgp::make(name);
    pattern->update(frame_time);
    pattern->draw(canvas);
    benchmark::ClobberMemory();
  }
}

[[maybe_unused]] const bool registered = [] {
  for (const Str& name : bgp::get_list())
    benchmark::RegisterBenchmark(("pattern/" + name).c_str(), draw_pattern, name)->UseRealTime()->MinTime(0.1);
  return true;
}();

} // namespace
