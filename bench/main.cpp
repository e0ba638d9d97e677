// Machines differ, so every result is also given in T: the time of one 256-entry table look-up pass over
// the 512 x 384 canvas on one thread, measured in the same run. A benchmark needs to do nothing for that.

#include <benchmark/benchmark.h>
#include <omp.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "util/log.hpp"
#include "util/platform.hpp"

namespace {

constexpr int default_threads = 4;
constexpr std::size_t canvas_pixels = std::size_t{512} * 384;

using Table = std::array<std::uint8_t, 256>;

// Aligned, so that where the linker puts it, which changes with any code, does not change T.
[[gnu::noinline, gnu::aligned(64)]] void look_up_pass(std::vector<std::uint8_t>& pixels, const Table& table) {
  for (auto& pixel : pixels)
    pixel = table[pixel];
}

/// T in seconds: the median of many passes.
double measure_unit() {
  Table table{};
  for (std::size_t i = 0; i < table.size(); ++i)
    table[i] = static_cast<std::uint8_t>(i * 167 + 13);
  std::vector<std::uint8_t> pixels(canvas_pixels);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = static_cast<std::uint8_t>(i * 31 + i / 512);

  std::vector<double> times(2001);
  for (auto& time : times) {
    const auto start = std::chrono::steady_clock::now();
    look_up_pass(pixels, table);
    benchmark::ClobberMemory();
    time = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

/// The console table with each row's wall time in T beside it; a coefficient of variation, a percentage, has none.
class Unit_reporter : public benchmark::ConsoleReporter {
public:
  explicit Unit_reporter(double unit) : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None), m_unit(unit) {}

  void ReportRuns(const std::vector<Run>& reports) override {
    auto runs = reports;
    for (auto& run : runs) {
      if (run.aggregate_unit == benchmark::kPercentage)
        continue;
      const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      run.report_label = fmt::format("| {:8.2f} T {}", seconds / m_unit, run.report_label);
    }
    ConsoleReporter::ReportRuns(runs);
  }

private:
  double m_unit;
};

} // namespace

int main(int argc, char** argv) {
  flush_denormals_to_zero();
  if (!std::getenv("OMP_NUM_THREADS"))
    omp_set_num_threads(default_threads);
  kvt::log_config.stream_info = false;
  kvt::log_config.stream_warning = false;

  benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;

  const double unit = measure_unit();
  fmt::print("T = {:.1f} us, {} threads\n", unit * 1e6, omp_get_max_threads());
  Unit_reporter reporter(unit);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
