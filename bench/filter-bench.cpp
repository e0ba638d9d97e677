// Whole-image filters. Goals: the main menu's radial blur at most 8 T; the dithers, the horizontal blur and
// the contrast at most 3 T each.

#include <benchmark/benchmark.h>

#include "engine/graphic/util/blur.hpp"
#include "engine/graphic/util/copy.hpp"
#include "engine/graphic/util/dither.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/noise.hpp"
#include "engine/graphic/util/pixel-ops.hpp"
#include "support/engine.hpp"

namespace {

/// Times `run(image, source)`. Each pass starts from random pixels again, or a dither would meet its own output.
void filter(benchmark::State& state, void (*run)(Image&, const Image&)) {
  test::init_engine();
  Image& image = *graphic::canvas;
  const Image source = test::random_image(image.width(), image.height());
  for (auto _ : state) {
    fast_copy(image, source);
    run(image, source);
  }
}
BENCHMARK_CAPTURE(filter, dither_ordered, [](Image& image, const Image&) { dither_ordered(image, 3); });
BENCHMARK_CAPTURE(filter, dither_two_tone,
                  [](Image& image, const Image&) { dither_two_tone(image, stark_two_tone, 1); });
BENCHMARK_CAPTURE(filter, hblur_grey, hblur_grey);
BENCHMARK_CAPTURE(filter, blur_radial, blur_radial);
BENCHMARK_CAPTURE(filter, contrast, [](Image& image, const Image&) { contrast(image, 1.5f); });
BENCHMARK_CAPTURE(filter, fill_noise, [](Image& image, const Image&) { fill_noise(image, {7, 9}, 0.3f); });
BENCHMARK_CAPTURE(filter, blend_image, [](Image& image, const Image& source) { blend_image(image, source); });

void blur_radial_of_main_menu(benchmark::State& state) {
  const Image source = test::random_image(270, 280);
  Image blurred;
  for (auto _ : state)
    blur_radial(blurred, source);
}
BENCHMARK(blur_radial_of_main_menu);

} // namespace
