// 2000 sprites of 16 and of 32 pixels. Goals: `sprites_masked` takes at most 1/2 of the time of SDL's blit,
// and `sprites_blended` at most 1/2.5 of `sprites_blended_per_pixel`.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/graphic/util/insert.hpp"
#include "sprite-swarm.hpp"
#ifdef KVT_BENCH_SDL
#include "sdl/sdl-blit.hpp"
#endif

namespace {

/// The plain way: clipped once, then one call through the pointer for each pixel.
void insert_per_pixel(Image& dst, const Sprite& src, Vec pos, blend_pf bf) {
  const Rect bound = get_insert_bound(dst.width(), dst.height(), pos, src.width(), src.height());
  const Recti part(bound.x, bound.y, bound.w, bound.h);
  for (int y = part.y; y < part.y + part.h; ++y) {
    Pal8* to = &dst(static_cast<int>(pos.x) + part.x, static_cast<int>(pos.y) + y);
    const Pal8* color = &src.image(part.x, y);
    const Pal8* mask = &src.mask(part.x, y);
    for (int x = 0; x < part.w; ++x) {
      const Pal8 blended = bf(color[x], to[x], 0);
      to[x] = is_opaque(mask[x]) ? blended : to[x];
    }
  }
}

template <class Draw>
void draw_swarm(benchmark::State& state, Draw draw) {
  const Sprite_swarm swarm(static_cast<int>(state.range(0)));
  for (auto _ : state)
    for (const Vec place : swarm.places)
      draw(*graphic::canvas, swarm.sprite, place);
}

template <class Work>
double seconds_of(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  benchmark::ClobberMemory();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Where SDL2 is found, SDL's blit of the same swarm runs after each pass, outside the time, and the counter
/// `ratio_to_sdl` is this blit's time over SDL's. Both share the machine's load of the moment that way.
void sprites_masked(benchmark::State& state) {
  const Sprite_swarm swarm(static_cast<int>(state.range(0)));
  const auto draw = [&] {
    for (const Vec place : swarm.places)
      insert(*graphic::canvas, swarm.sprite, place);
  };
#ifdef KVT_BENCH_SDL
  Sdl_swarm_blit sdl(swarm);
  double own = 0;
  double theirs = 0;
  for (auto _ : state) {
    const double time = seconds_of(draw);
    state.SetIterationTime(time);
    own += time;
    theirs += seconds_of([&] { sdl.draw(); });
  }
  state.counters["ratio_to_sdl"] = own / theirs;
#else
  for (auto _ : state)
    state.SetIterationTime(seconds_of(draw));
#endif
}
BENCHMARK(sprites_masked)->Arg(16)->Arg(32)->UseManualTime();

void sprites_blended(benchmark::State& state) {
  draw_swarm(state, [](Image& dst, const Sprite& src, Vec pos) { insert(dst, src, pos, blend_avr); });
}
BENCHMARK(sprites_blended)->Arg(16)->Arg(32);

void sprites_blended_per_pixel(benchmark::State& state) {
  // Volatile, or the compiler would see which function it is and inline it.
  const volatile blend_pf bf = blend_avr;
  draw_swarm(state, [&](Image& dst, const Sprite& src, Vec pos) { insert_per_pixel(dst, src, pos, bf); });
}
BENCHMARK(sprites_blended_per_pixel)->Arg(16)->Arg(32);

} // namespace
