// What each registered background pattern costs at a new frame number: on average, and at its worst.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/graphic/font/fonts.hpp"
#include "game/bgp/legacy/cellular-simul.hpp"
#include "game/bgp/registry.hpp"
#include "support/engine.hpp"

namespace {

/// Long enough for a colony to fill its grid and be reseeded.
constexpr int frames_per_visit = 2100;

/// A pattern that a menu has just put up.
class Visit {
public:
  explicit Visit(const Str& name) {
    test::init_engine();
    if (!graphic::font)
      load_fonts();
    m_pattern = bgp::make(name);
    m_pattern->update(frame_time / 2); // so that rounding never skips a frame number
    m_pattern->draw(m_canvas);         // loads the pattern's pictures
  }

  void next_frame() {
    m_pattern->update(frame_time);
    m_pattern->draw(m_canvas);
    benchmark::ClobberMemory();
  }

private:
  static constexpr double frame_time = 1.0 / 60;
  Image m_canvas = test::random_image(512, 384);
  Shared<bgp::Bgp> m_pattern;
};

void mean_frame(benchmark::State& state, const Str& name) {
  Visit visit(name);
  for ([[maybe_unused]] auto _ : state)
    visit.next_frame();
}

/// Each frame counts with its best time of several visits, which leaves out the moments when the system was busy.
void heaviest_frame(benchmark::State& state, const Str& name) {
  using Clock = std::chrono::steady_clock;
  constexpr int visits = 3;
  for ([[maybe_unused]] auto _ : state) {
    std::vector<Clock::duration> best(frames_per_visit, Clock::duration::max());
    for (int i = 0; i < visits; ++i) {
      Visit visit(name);
      for (Clock::duration& time : best) {
        const auto start = Clock::now();
        visit.next_frame();
        time = std::min(time, Clock::now() - start);
      }
    }
    state.SetIterationTime(std::chrono::duration<double>(std::ranges::max(best)).count());
  }
}

/// The best of several visits favours small populations, so the largest that a full-size colony can draw is here.
void pattern_colony_reseeding(benchmark::State& state, bool with_first_step) {
  bgp::Cellular_simul colony(512, 384, {.min = 174'999, .span = 1});
  for ([[maybe_unused]] auto _ : state) {
    colony.reset();
    if (with_first_step)
      colony.step();
  }
}
BENCHMARK_CAPTURE(pattern_colony_reseeding, alone, false)->UseRealTime();
BENCHMARK_CAPTURE(pattern_colony_reseeding, and_first_step, true)->UseRealTime();

/// These do much more in some frames than in others, which their means hide.
constexpr const char* uneven_patterns[] = {"bgp_3d_rain_waves", "bgp_nano_columns", "bgp_rand_cellular_simul",
                                           "bgp_rand_cellular_simul_x2", "bgp_rand_cellular_simul_x4"};

[[maybe_unused]] const bool registered = [] {
  for (const Str& name : bgp::get_list())
    benchmark::RegisterBenchmark(("pattern/" + name).c_str(), mean_frame, name)
        ->Iterations(frames_per_visit)
        ->UseRealTime();
  for (const Str name : uneven_patterns)
    benchmark::RegisterBenchmark(("pattern_heaviest_frame/" + name).c_str(), heaviest_frame, name)
        ->Iterations(1)
        ->UseManualTime();
  return true;
}();

} // namespace
