// 2000 sprites of 16 and of 32 pixels. Goals: `sprites_masked` takes at most 1/1.5 of the time of
// `sprites_masked_by_sdl`, and `sprites_blended` at most 1/2.5 of `sprites_blended_per_pixel`.

#include <benchmark/benchmark.h>

#include "engine/graphic/util/insert.hpp"
#include "sprite-swarm.hpp"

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

void sprites_masked(benchmark::State& state) {
  draw_swarm(state, [](Image& dst, const Sprite& src, Vec pos) { insert(dst, src, pos); });
}
BENCHMARK(sprites_masked)->Arg(16)->Arg(32);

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
