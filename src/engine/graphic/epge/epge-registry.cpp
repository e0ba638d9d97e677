/*
 * Keeps a map from effect names to the functions that make them, and builds effects from it. The
 * map is filled at the first request and handed out by reference, so a change made to it affects
 * later calls of make_epge().
 */
#include "engine/graphic/epge/epge-registry.hpp"

#include "engine/graphic/epge/effects/effects.hpp"
#include "util/log.hpp"

namespace {

constexpr Unique<epge::Base> (*built_in_makers[])() = {
    epge::make_color_rotation, epge::make_crazy_blur,  epge::make_display_3d,       epge::make_epilepsy,
    epge::make_fading,         epge::make_fast_dither, epge::make_fast_hblur,       epge::make_flashes,
    epge::make_glow,           epge::make_interlacer,  epge::make_inversion,        epge::make_mirror,
    epge::make_noise,          epge::make_pixelate,    epge::make_pixels_per_frame, epge::make_resize,
    epge::make_scanline,       epge::make_shaker,      epge::make_shuffler,         epge::make_stretch,
};

Epge_makers all_makers() {
  Epge_makers makers;
  // An effect is made just to ask its name, which keeps the key equal to name().
  for (const auto make : built_in_makers)
    makers[make()->name()] = make;
  return makers;
}

} // namespace

Epge_makers& get_epge_makers() {
  static Epge_makers makers = all_makers();
  return makers;
}

Unique<epge::Base> make_epge(const Str& name) {
  try {
    // An unknown name throws here, and ends in a null result like a maker that fails.
    return get_epge_makers().at(name)();
  } catch (...) {
    log_error("не удалось загрузить EPGE эффект \"{}\"", name);
    return {};
  }
}
