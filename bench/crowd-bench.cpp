// How many entities play makes, and what a world of the most that the manager allows costs, so that its bound can be
// chosen from both.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "core/game-settings.hpp"
#include "game/cmd/cmd.hpp"
#include "game/entity/collider/colliders.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/level/level-space.hpp"
#include "support/game/pilot.hpp"
#include "support/game/running-game.hpp"

namespace {

using Start = Running_game::Start;

/// The most entities live or dying at once through a whole level, played by a pilot whose ship cannot die and who
/// holds the fire key: more shots and more hits than any real game. Counter `peak`.
void crowd_of_play(benchmark::State& state) {
  const auto start = static_cast<Start>(state.range(0));
  kvt::difficulty = static_cast<Difficulty>(state.range(1));
  std::size_t peak = 0;
  for ([[maybe_unused]] auto _ : state) {
    Running_game game(start);
    Pilot pilot;
    const auto play = [&] {
      if (!kvt::entity_mgr || !kvt::level_mgr || !kvt::level_mgr->level())
        return true;
      peak = std::max(peak, kvt::entity_mgr->live_count());
      game.ship().m_hp = game.ship().m_hp_max;
      pilot.fly();
      game.hold(kvt::keycode::shoot);
      return start == Start::space && game.level<Level_space>().steps_left() == 0;
    };
    game.run_until(play, 600);
  }
  state.counters["peak"] = static_cast<double>(peak);
}
BENCHMARK(crowd_of_play)
    ->ArgNames({"level", "difficulty"})
    ->ArgsProduct({{static_cast<int>(Start::tutorial), static_cast<int>(Start::space)}, {0, 1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

Seconds time_of(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<Seconds>(std::chrono::steady_clock::now() - start).count();
}

/// A full world of one kind, all made at one point away from the ship, under one resolver: one row for a step and
/// the frame after it. The hunters' bullets are the kind of the flood that the bound answers; a cosmic pulls every
/// entity, so a world of cosmics costs the most.
void full_world(benchmark::State& state, const char* kind) {
  const Collider_kind& collider = g_colliders.at(state.range(0));
  Running_game game(Start::arena);
  collider_autoopt = false;
  while (kvt::entity_mgr->make(nullptr, kind, {100, 100}))
    ;
  kvt::entity_mgr->set_collider(collider.make());
  game.step(2);
  for ([[maybe_unused]] auto _ : state)
    state.SetIterationTime(time_of([&] { game.step(); }) + time_of([&] { game.draw(); }));
  state.counters["live"] = static_cast<double>(kvt::entity_mgr->live_count());
  state.counters["pairs"] = static_cast<double>(kvt::entity_mgr->pairs_tried());
  state.SetLabel(Str(collider.name));
}
BENCHMARK_CAPTURE(full_world, hunter_bullets, "bullet.hunter")
    ->DenseRange(0, g_colliders.size() - 1)
    ->Iterations(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(full_world, cosmics, "enemy.cosmic")
    ->DenseRange(0, g_colliders.size() - 1)
    ->Iterations(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// An instant script's steps count their collision pairs as commands: the time of a cheap command, against that of
/// a `full_world` row of bullets over its counter `pairs`, gives the rate.
void cheap_command(benchmark::State& state) {
  Running_game game(Start::arena);
  Cmd cmd;
  cmd.m_log_console = false;
  constexpr int runs = 100'000;
  for ([[maybe_unused]] auto _ : state)
    cmd.exec(fmt::format("rep {} cls", runs));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * runs);
}
BENCHMARK(cheap_command)->Unit(benchmark::kMillisecond);

} // namespace
