// How long a console line that asks for too much work holds the picture. The bounds on a line's work are counts, so
// that a seeded run goes the same on any machine; these rows give the time that the counts come to.

#include <benchmark/benchmark.h>

#include "core/paths.hpp"
#include "core/task.hpp"
#include "game/cmd/cmd.hpp"
#include "game/entity/entity-mgr.hpp"
#include "support/game/running-game.hpp"
#include "util/file/file-io.hpp"

namespace {

/// From the line to the frame after the step that has ended all that the line left for later: the console's next
/// answer and the next picture come then. The lines are those of the end-to-end tests of the console.
void console_flood(benchmark::State& state, const char* line) {
  Running_game game(Running_game::Start::arena);
  write_text(kvt::cur_dir + "four-million.txt", "rep 4000000 cls\n");
  Cmd cmd;
  // The refusals are answers, and go to the screen's list alone, so that the run prints no error.
  cmd.m_log_console = false;
  const std::size_t tasks_before = kvt::task_mgr.size();
  int steps = 0;
  for ([[maybe_unused]] auto _ : state) {
    cmd.exec(line);
    do {
      game.step();
      ++steps;
    } while (kvt::task_mgr.size() > tasks_before);
    game.draw();
  }
  // Its tasks must not outlive it.
  kvt::task_mgr.stop_all();
  state.counters["steps"] = steps;
  state.counters["live"] = static_cast<double>(kvt::entity_mgr->live_count());
}
BENCHMARK_CAPTURE(console_flood, timed, "rep 49999 timed 0 rep 4000000 cls")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(console_flood, scripts, "rep 100 script_instant four-million.txt")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(console_flood, entities, "rep 4000000 spawn bullet.hunter 2 r")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
