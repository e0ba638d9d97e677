#include "game/scene/glass-hit-sfx.hpp"

#include <algorithm>
#include <fmt/core.h>

#include "core/graphic-settings.hpp"
#include "engine/sound/sound-mgr.hpp"
#include "util/random.hpp"

Vec3 glass_sound_pos(Vec canvas_pos) {
  constexpr real span = 6;
  const Vec pos = canvas_pos * span / static_cast<real>(std::max(graphic::canvas_w, graphic::canvas_h));
  return {pos.x, pos.y, 0};
}

void play_glass_hit_sfx(Vec ball_pos) {
  constexpr unsigned hit_count = 4;
  const Str name = fmt::format("sfx/hit/glass/{}.flac", 1 + rand_fast(hit_count - 1));
  kvt::sound_mgr->play(name, glass_sound_pos(ball_pos), {}, 1, false);
}
