// What each post-effect costs on a frame of the space level, restoring the frame included.
// The aims, with default parameters: a median of 3 T, none above 25 T, and no allocation.
// The largest glow is to be 20 times as fast as the plain loop.

#include <benchmark/benchmark.h>

#include "engine/graphic/epge/plain-glow.hpp"
#include "support/allocations/allocation-count.hpp"
#include "support/effects.hpp"
#include "support/game/space-fight.hpp"

namespace {

const Image& space_frame() {
  static const Image frame = [] {
    Running_game game(Running_game::Start::space);
    play_to_a_fight(game);
    return game.draw();
  }();
  return frame;
}

/// Light greys of every shade that flashes.
const Image& bright_frame() {
  static const Image frame = [] {
    Image image = space_frame();
    for (Pal8& pixel : image.pixels())
      pixel = pal8::grey_end - to_grey(pixel) / 4;
    return image;
  }();
  return frame;
}

void draw_effect(benchmark::State& state, const Str& key, const test::Effect_settings& settings,
                 const Image& (*get_frame)()) {
  const Image& frame = get_frame();
  Image canvas = frame;
  const auto effect = test::make_effect(key, settings);
  effect->draw(canvas); // makes the working images

  const std::size_t allocations = allocation_count();
  for ([[maybe_unused]] auto _ : state) {
    canvas = frame;
    effect->update(1.0 / 360);
    effect->draw(canvas);
    benchmark::ClobberMemory();
  }
  const auto made = static_cast<double>(allocation_count() - allocations);
  state.counters["allocations"] = {made, benchmark::Counter::kAvgIterations};
}

void add(const Str& name, const Str& key, const test::Effect_settings& settings = {},
         const Image& (*get_frame)() = space_frame) {
  benchmark::RegisterBenchmark(name.c_str(), draw_effect, key, settings, get_frame)->UseRealTime()->MinTime(0.1);
}

[[maybe_unused]] const bool registered = [] {
  for (const auto& [key, make] : get_epge_makers())
    add("effect/" + key, key);
  add("effect_extreme/bright_flashes", "flashes", {}, bright_frame);
  add("effect_extreme/bright_halos", "flashes", {{"halo", "on"}}, bright_frame);
  add("effect_extreme/bright_halos_100", "flashes", {{"halo", "on"}, {"radius", "100"}}, bright_frame);
  add("effect_extreme/glow_50", "glow", {{"size", "50"}});
  return true;
}();

void plain_glow_50(benchmark::State& state) {
  Image canvas = space_frame();
  for ([[maybe_unused]] auto _ : state)
    plain_glow(canvas, 50, 1.5);
}
BENCHMARK(plain_glow_50)->Name("effect_extreme/plain_glow_50")->Iterations(1);

} // namespace
