/*
 * Plays a numbered hit sound picked at random, placed by the ball's position; the names count from
 * 1.
 */
#include "game/scene/glass-hit-sfx.hpp"

#include <fmt/core.h>

#include "engine/sound/sound-mgr.hpp"
#include "engine/sound/sound-space.hpp"
#include "util/random.hpp"

void play_glass_hit_sfx(Vec ball_pos) {
  constexpr unsigned hit_count = 4;
  const Str name = fmt::format("sfx/hit/glass/{}.flac", 1 + rand_fast(hit_count - 1));
  kvt::sound_mgr->play(name, to_sound_space(ball_pos), {}, 1, false);
}
