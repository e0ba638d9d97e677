// The SDL blit of `sprites_masked_by_sdl`, which `sprites_masked` also runs beside its own to compare them.

#include <benchmark/benchmark.h>

#include "sdl-blit.hpp"

namespace {

constexpr Pal8 key = 0;

/// All surfaces get the same palette, so that SDL copies indices without mapping them.
auto wrap(Image& image) {
  // The surface uses the image's own pixels without a copy, so the image must outlive it and keep
  // its buffer. A pixel is one byte, so the width is also the pitch.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(image.data(), image.width(), image.height(), 8, image.width(),
                                         SDL_PIXELFORMAT_INDEX8),
      SDL_FreeSurface);
  for (int i = 0; i < pal8::count; ++i) {
    const auto level = static_cast<Uint8>(i);
    const SDL_Color grey{level, level, level, SDL_ALPHA_OPAQUE};
    SDL_SetPaletteColors(surface->format->palette, &grey, i, 1);
  }
  return surface;
}

Image keyed(const Sprite& sprite) {
  // Moves the mask into the colours: a transparent pixel becomes the key 0, and an opaque 0 is
  // raised to 1 so that it is still drawn.
  Image colors = sprite.image;
  for (int i = 0; i < colors.size(); ++i)
    colors[i] = is_opaque(sprite.mask[i]) ? std::max<Pal8>(colors[i], key + 1) : key;
  return colors;
}

void sprites_masked_by_sdl(benchmark::State& state) {
  const Sprite_swarm swarm(static_cast<int>(state.range(0)));
  Sdl_swarm_blit sdl(swarm);
  for (auto _ : state)
    sdl.draw();
}
BENCHMARK(sprites_masked_by_sdl)->Arg(16)->Arg(32);

} // namespace

// `m_sprite` points into the pixels of `m_keyed`, so the class must declare `m_keyed` first.
Sdl_swarm_blit::Sdl_swarm_blit(const Sprite_swarm& swarm)
    : m_swarm(swarm), m_keyed(keyed(swarm.sprite)), m_canvas(wrap(*graphic::canvas)), m_sprite(wrap(m_keyed)) {
  SDL_SetColorKey(m_sprite.get(), SDL_TRUE, key);
  // With run-length encoding, SDL skips runs of key pixels instead of testing each one.
  SDL_SetSurfaceRLE(m_sprite.get(), SDL_TRUE);
}

void Sdl_swarm_blit::draw() {
  for (const Vec place : m_swarm.places) {
    // SDL writes the clipped rectangle back into `corner`, so each place needs a fresh one. The
    // size given here is ignored.
    SDL_Rect corner{static_cast<int>(place.x), static_cast<int>(place.y), 0, 0};
    SDL_BlitSurface(m_sprite.get(), nullptr, m_canvas.get(), &corner);
  }
}
