// The real game scene at its heaviest, with the shipped data and the default settings.
// The aims: a frame in 40 T, a step in 20 T, and a game ready to play in 15,000 T.

#include "game/level/level-space.hpp"
#include "game/level/level-tutorial.hpp"
#include "game/scene/scene-game.hpp"
#include "support/game/running-game.hpp"
#include <benchmark/benchmark.h>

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
