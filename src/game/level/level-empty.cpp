/*
 * Gives the level the default collider and fills its background with one colour.
 */
#include "game/level/level-empty.hpp"

#include "engine/graphic/image/image.hpp"
#include "game/entity/collider/colliders.hpp"

Level_empty::Level_empty() {
  set_default_collider();
}

void Level_empty::draw_bg(Image& dst) const {
  dst.fill(pal8::red_end);
}
