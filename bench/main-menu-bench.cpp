#include <benchmark/benchmark.h>

#include "core/game-settings.hpp"
#include "core/graphic-settings.hpp"
#include "core/locale.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "game/scene/scene-main-menu.hpp"
#include "game/util/palette-list.hpp"
#include "support/engine.hpp"

namespace {

/// One frame of the main menu without a pattern. The default preset blurs with `Blur_mode::high`; the budget is 15 T.
void main_menu_frame(benchmark::State& state, Blur_mode blur) {
  test::init_engine();
  load_fonts();
  load_locale("");
  menu_bgp = "Empty";
  graphic::blur_mode = blur;

  Scene_main_menu scene;
  const Image pattern = test::random_image(graphic::canvas->width(), graphic::canvas->height());
  for (auto _ : state) {
    *graphic::canvas = pattern;
    scene.draw(*graphic::canvas);
  }
}
BENCHMARK_CAPTURE(main_menu_frame, high_blur, Blur_mode::high);
BENCHMARK_CAPTURE(main_menu_frame, low_blur, Blur_mode::low);

/// Paid whenever a menu with the palette row is built.
void palette_listing(benchmark::State& state) {
  test::init_engine();
  for (auto _ : state)
    benchmark::DoNotOptimize(get_palette_files());
}
BENCHMARK(palette_listing);

} // namespace
