#pragma once
#include <cstdint>

#include "engine/graphic/image/image.hpp"
#include "engine/graphic/util/blend.hpp"
#include "engine/graphic/util/light-spot.hpp"
#include "util/vec.hpp"

/// A glowing spot with optional star rays. Its owner runs the timer; drawing only reads the record.
///
/// `graphic::light_quality` decides the cost: 1 draws only the rays, 3 computes every spot at its exact size, the
/// others take the nearest spot from a cache. Whether lights are drawn at all at quality 0 is up to their owners.
struct Light {
  struct Flags {
    bool constant = false;      ///< shines even when the timer has run out, and is fully grown without a duration
    bool grow = false;          ///< the radius follows timer / duration
    bool shrink = false;        ///< with `grow`: the radius follows 1 - timer / duration instead
    bool flicker = false;       ///< every draw scales the radius by timer / duration and a random factor
    bool cross_rays = false;    ///< horizontal and vertical rays
    bool diagonal_rays = false; ///< half as many steps long as the cross rays
    bool no_spot = false;       ///< only the rays
  };

  real timer = 0;
  real duration = 0;               ///< 0 means none
  blend_pf spot_blend = blend_max; ///< also for the light that covers the whole image
  blend_pf ray_blend = blend_max;  ///< its optional argument is the light's intensity, 0 to 255
  std::uint64_t radius = 0;        ///< nominal, in pixels; from 400 on the light covers the whole image
  Flags flags{};

  /// Draws the light centred at `pos`.
  void draw(Image& dst, Vec pos) const;

  /// The pieces of `draw`, for owners that choose the order themselves; `r` is the radius after scaling.
  void draw_full(Image& dst) const;
  void draw_spot(Image& dst, Vec pos, real r) const;
  void draw_rays(Image& dst, Vec pos, real r) const;
};
