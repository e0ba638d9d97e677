/*
 * Draws rings around two fixed centres, with random choices made afresh in every draw. Neither
 * pattern keeps state between draws, so the flicker comes from the random generator alone.
 */
#include "game/bgp/repeated-circles.hpp"

#include "engine/graphic/util/primitives.hpp"
#include "util/random.hpp"

namespace bgp {

void Repeated_circles_0::draw(Image& dst) const {
  constexpr int max_radius = 499;
  constexpr Vec centres[] = {{100, 160}, {450, 200}};

  dst.fill(pal8::black);
  // The odd radii from 1 to 499 make 250 rings per centre, each with its own toss.
  for (int radius = 1; radius <= max_radius; radius += 2)
    for (const Vec centre : centres)
      if (rand_bool())
        draw_circle(dst, centre, radius, pal8::white);
}

void Repeated_circles_1::draw(Image& dst) const {
  constexpr int ring_count = 550;
  constexpr real max_step = 1.5f;
  struct Source {
    Vec centre;
    real radius = 1;
  };
  Source sources[] = {{.centre = {0, 384}}, {.centre = {512, 0}}};

  dst.fill(pal8::red_end);
  for (int ring = 0; ring < ring_count; ++ring) {
    for (const Source& source : sources)
      draw_circle(dst, source.centre, static_cast<int>(source.radius), grey_from_real(rand_real_fast()));
    // The radius stays a real so that steps below one pixel add up; a ring cut to the same whole
    // radius is drawn over the one before.
    for (Source& source : sources)
      source.radius += rand_real_fast(max_step);
  }
}

} // namespace bgp
