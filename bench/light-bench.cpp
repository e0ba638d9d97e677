/*
 * Times the drawing of one light with all its rays at the centre of a canvas, at medium and at
 * high quality. The quality is a global setting, so the benchmark puts the old value back for
 * those that run after it.
 */
#include <benchmark/benchmark.h>

#include <utility>

#include "core/graphic-settings.hpp"
#include "engine/graphic/util/light.hpp"
#include "support/engine.hpp"

namespace {

void light_of_radius_100(benchmark::State& state, Light_quality quality) {
  test::init_engine();
  // Built before the loop, so that its cost is not timed.
  build_light_spot_cache();
  const Light_quality usual = std::exchange(graphic::light_quality, quality);
  const Light light{.radius = 100, .flags = {.constant = true, .cross_rays = true, .diagonal_rays = true}};
  Image canvas(512, 384);
  for (auto _ : state) {
    light.draw(canvas, {256, 192});
    benchmark::ClobberMemory();
  }
  graphic::light_quality = usual;
}

BENCHMARK_CAPTURE(light_of_radius_100, cached, Light_quality::medium);
BENCHMARK_CAPTURE(light_of_radius_100, exact, Light_quality::high);

} // namespace
