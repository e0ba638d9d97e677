/*
 * Turns positions into angles and targets; without a player, each call of `target_pos` draws a new
 * random point.
 */
#include "game/entity/enemy/aim.hpp"

#include "game/entity/entity-mgr.hpp"
#include "game/entity/util/play-area.hpp"
#include "game/util/ranges.hpp"
#include "util/math.hpp"

real aim_deg(Vec from, Vec to) {
  return wrap_deg(vec_to_deg(to - from));
}

Vec target_pos() {
  if (const Entity* player = kvt::entity_mgr->player())
    return player->m_phys.pos;
  return rand_point({}, canvas_size());
}
