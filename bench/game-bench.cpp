// The real game scene at its heaviest, with the shipped data and the default settings.
// The aims: the heaviest frame in 40 T, the heaviest step in 20 T, and a game ready to play in 15,000 T.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "game/level/level-space.hpp"
#include "game/level/level-tutorial.hpp"
#include "game/scene/scene-game.hpp"
#include "support/game/running-game.hpp"

namespace {

using Start = Running_game::Start;

/// Ten seconds of play, which both situations outlast.
constexpr int measured_steps = 2400;
constexpr int steps_per_frame = 4;

/// Three cosmics with their eyes open, over all four layers of the sky, under the ship's fire.
void reach_three_cosmics(Running_game& game) {
  while (game.level<Level_space>().steps_left() > 2) {
    for (Entity* enemy : game.live("enemy"))
      enemy->kill();
    game.step();
  }
  game.step(2);
  for (Entity* cosmic : game.live("enemy"))
    cosmic->m_status.no_damage = true;
  game.run_for(8, 0);
}

/// The tutorial's rows and columns at their closest.
void reach_bullet_grid(Running_game& game) {
  game.run_until([&] { return game.level<Level_tutorial>().steps_done() == 12; }, 200);
  game.run_for(26.5, 0);
}

struct Situation {
  Start start;
  void (*reach)(Running_game&);

  void set_up(Running_game& game) const {
    game.ship().m_status.no_damage = true;
    game.hold(kvt::keycode::shoot);
    reach(game);
  }
};

constexpr Situation three_cosmics{Start::space, reach_three_cosmics};
constexpr Situation bullet_grid{Start::tutorial, reach_bullet_grid};

void game_frame(benchmark::State& state, Situation situation) {
  Running_game game(situation.start);
  situation.set_up(game);
  for (auto _ : state) {
    state.PauseTiming();
    game.step(steps_per_frame);
    state.ResumeTiming();
    game.draw();
  }
}
BENCHMARK_CAPTURE(game_frame, three_cosmics, three_cosmics)->Iterations(measured_steps / steps_per_frame);
BENCHMARK_CAPTURE(game_frame, bullet_grid, bullet_grid)->Iterations(measured_steps / steps_per_frame);

void game_step(benchmark::State& state, Situation situation) {
  Running_game game(situation.start);
  situation.set_up(game);
  for (auto _ : state)
    game.step();
}
BENCHMARK_CAPTURE(game_step, three_cosmics, three_cosmics)->Iterations(measured_steps);
BENCHMARK_CAPTURE(game_step, bullet_grid, bullet_grid)->Iterations(measured_steps);

Seconds time_of(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<Seconds>(std::chrono::steady_clock::now() - start).count();
}

struct Timings {
  std::vector<Seconds> frames, steps;
};

/// Times every step and frame. A second before the end, the enemies and the ship all blow up at once.
Timings play_through(Situation situation) {
  constexpr int finale = measured_steps - 240;
  Running_game game(situation.start);
  situation.set_up(game);
  game.draw();
  Timings timings;
  for (int step = 0; step < measured_steps; ++step) {
    if (step == finale)
      for (const Str_view kind : {"enemy", "player"})
        for (Entity* entity : game.live(kind))
          entity->kill();
    timings.steps.push_back(time_of([&] { game.step(); }));
    if (step % steps_per_frame == 0)
      timings.frames.push_back(time_of([&] { game.draw(); }));
  }
  return timings;
}

/// The slowest moment of one run shows only when the system was busy. So the same game is played several times, and
/// each moment counts with its best time.
void report_heaviest(benchmark::State& state, Situation situation, std::vector<Seconds> Timings::*part) {
  constexpr int runs = 3;
  for (auto _ : state) {
    std::vector<Seconds> best = play_through(situation).*part;
    for (int run = 1; run < runs; ++run)
      std::ranges::transform(best, play_through(situation).*part, best.begin(), std::ranges::min);
    state.SetIterationTime(std::ranges::max(best));
  }
}

void game_heaviest_frame(benchmark::State& state, Situation situation) {
  report_heaviest(state, situation, &Timings::frames);
}
BENCHMARK_CAPTURE(game_heaviest_frame, three_cosmics, three_cosmics)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(game_heaviest_frame, bullet_grid, bullet_grid)->Iterations(1)->UseManualTime();

void game_heaviest_step(benchmark::State& state, Situation situation) {
  report_heaviest(state, situation, &Timings::steps);
}
BENCHMARK_CAPTURE(game_heaviest_step, three_cosmics, three_cosmics)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(game_heaviest_step, bullet_grid, bullet_grid)->Iterations(1)->UseManualTime();

/// From the loading screen to the first step of the space level. Only the first game of a process builds the light
/// cache.
void game_start(benchmark::State& state) {
  Headless_game game;
  for (auto _ : state) {
    push_new_game_scene();
    game.step();
  }
}
BENCHMARK(game_start)->Iterations(1);

} // namespace
