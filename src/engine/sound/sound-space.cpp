#include "engine/sound/sound-space.hpp"

#include <algorithm>

#include "core/graphic-settings.hpp"

Vec3 to_sound_space(Vec canvas_pos, real z) {
  constexpr real span = 6;
  const Vec pos = canvas_pos * span / static_cast<real>(std::max(graphic::canvas_w, graphic::canvas_h));
  // The console can put the ship anywhere.
  return is_finite(pos) ? Vec3{pos.x, pos.y, z} : Vec3{0, 0, z};
}
