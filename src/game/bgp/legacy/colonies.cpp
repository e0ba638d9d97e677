#include "game/bgp/legacy/colonies.hpp"

#include "game/bgp/legacy/cellular-simul.hpp"
#include "game/bgp/legacy/layers.hpp"

namespace {

/// A template, so that every scale has a colony of its own. That keeps the size of the first canvas it is drawn on.
template <int scale>
void draw_colony(Image& dst, int frame, bgp::Cellular_simul::Seeds seeds) {
  constexpr int frames_per_population = 2000;
  bgp::draw_enlarged(dst, scale, [=](Image& layer) {
    static bgp::Cellular_simul colony(layer.width(), layer.height(), seeds);
    colony.step();
    colony.draw(layer);
    if (frame % frames_per_population == 0)
      colony.reset();
  });
}

} // namespace

void bgp_rand_cellular_simul(Image& dst, int frame) {
  draw_colony<1>(dst, frame, {.min = 25'000, .span = 150'000});
}

void bgp_rand_cellular_simul_x2(Image& dst, int frame) {
  draw_colony<2>(dst, frame, {.min = 10'000, .span = 50'000});
}

void bgp_rand_cellular_simul_x4(Image& dst, int frame) {
  draw_colony<4>(dst, frame, {.min = 1000, .span = 5000});
}
