// The yardstick for `sprites_masked`: SDL's run-length colour-key blit of the same 8-bit sprites.

#include <SDL_surface.h>
#include <benchmark/benchmark.h>

#include "../sprite-swarm.hpp"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// All surfaces get the same palette, so that SDL copies indices without mapping them.
Surface wrap(Image& image) {
  Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(image.data(), image.width(), image.height(), 8, image.width(),
                                                     SDL_PIXELFORMAT_INDEX8),
                  SDL_FreeSurface);
  for (int i = 0; i < pal8::count; ++i) {
    const auto level = static_cast<Uint8>(i);
    const SDL_Color grey{level, level, level, SDL_ALPHA_OPAQUE};
    SDL_SetPaletteColors(surface->format->palette, &grey, i, 1);
  }
  return surface;
}

void sprites_masked_by_sdl(benchmark::State& state) {
  constexpr Pal8 key = 0;
  Sprite_swarm swarm(static_cast<int>(state.range(0)));
  Image& keyed = swarm.sprite.image;
  for (int i = 0; i < keyed.size(); ++i)
    keyed[i] = is_opaque(swarm.sprite.mask[i]) ? std::max<Pal8>(keyed[i], key + 1) : key;

  const Surface canvas = wrap(*graphic::canvas);
  const Surface sprite = wrap(keyed);
  SDL_SetColorKey(sprite.get(), SDL_TRUE, key);
  SDL_SetSurfaceRLE(sprite.get(), SDL_TRUE);
  for (auto _ : state)
    for (const Vec place : swarm.places) {
      SDL_Rect corner{static_cast<int>(place.x), static_cast<int>(place.y), 0, 0};
      SDL_BlitSurface(sprite.get(), nullptr, canvas.get(), &corner);
    }
}
BENCHMARK(sprites_masked_by_sdl)->Arg(16)->Arg(32);

} // namespace
