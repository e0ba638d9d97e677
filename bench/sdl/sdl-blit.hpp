#pragma once
// The yardstick for the masked sprite blit: SDL's run-length colour-key blit of the same 8-bit sprites.
// Built only where SDL2 is found; the game itself does not use SDL.

#include <SDL_surface.h>

#include <memory>

#include "../sprite-swarm.hpp"

/// Draws a swarm's sprite at all its places on the canvas with SDL.
class Sdl_swarm_blit {
public:
  explicit Sdl_swarm_blit(const Sprite_swarm& swarm);

  void draw();

private:
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

  const Sprite_swarm& m_swarm;
  Image m_keyed; ///< the sprite's colours with the transparent pixels set to the key
  Surface m_canvas;
  Surface m_sprite;
};
