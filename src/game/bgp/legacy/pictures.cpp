/*
 * Each pattern passes one fixed picture path to `bgp::draw_picture` and ignores the frame number.
 */
#include "game/bgp/legacy/pictures.hpp"

#include "game/bgp/legacy/layers.hpp"

void bgp_self_code(Image& dst, int) {
  bgp::draw_picture(dst, "graphic/images/misc/bgp_self_code.png");
}

void bgp_self_code_2(Image& dst, int) {
  bgp::draw_picture(dst, "graphic/images/misc/Scene_dummy.png");
}

void bgp_skyline(Image& dst, int) {
  bgp::draw_picture(dst, "graphic/images/loading screens/skyline.png");
}
