// How many entities play makes, and what a world of the most that the manager allows costs, so that its bound can be
// chosen from both.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "core/game-settings.hpp"
#include "core/paths.hpp"
#include "game/cmd/cmd.hpp"
#include "game/entity/collider/colliders.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/level/level-space.hpp"
#include "game/scene/scene-dummy.hpp"
#include "game/scene/scene-mgr.hpp"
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

/// A kind that entities.json may define, though the game ships none like it: a bullet that touches the others of its
/// kind and outlasts every touch. Gathered, each pair of them is a contact in every step.
constexpr const char* touching_bullets =
    R"({"bullet.hunter": {"hp": 1000000000, "dmg": 0, "ignore_self_type": false}})";

std::int64_t collider_index(Str_view name) {
  return std::ranges::find(g_colliders, name, &Collider_kind::name) - g_colliders.begin();
}

/// Makes entities of the kind at one point away from the ship, until the world is full, under the resolver of the
/// benchmark's argument. A `patch` is laid over the shipped definitions first.
void gather_full_world(benchmark::State& state, Running_game& game, const char* kind, const char* patch = nullptr) {
  const Collider_kind& collider = g_colliders.at(state.range(0));
  collider_autoopt = false;
  if (patch)
    game.redefine(patch);
  while (kvt::entity_mgr->make(nullptr, kind, {100, 100}))
    ;
  kvt::entity_mgr->set_collider(collider.make());
  state.SetLabel(Str(collider.name));
}

/// A full world of one kind, gathered in one place: one row for a step and the frame after it. The hunters' bullets
/// are the kind of the flood that the bound answers; a cosmic pulls every entity, so a world of cosmics costs the
/// most of the shipped kinds.
void full_world(benchmark::State& state, const char* kind, const char* patch) {
  Running_game game(Start::arena);
  gather_full_world(state, game, kind, patch);
  game.step(2);
  for ([[maybe_unused]] auto _ : state)
    state.SetIterationTime(time_of([&] { game.step(); }) + time_of([&] { game.draw(); }));
  state.counters["live"] = static_cast<double>(kvt::entity_mgr->live_count());
  state.counters["pairs"] = static_cast<double>(kvt::entity_mgr->pairs_tried());
}
BENCHMARK_CAPTURE(full_world, hunter_bullets, "bullet.hunter", nullptr)
    ->DenseRange(0, g_colliders.size() - 1)
    ->Iterations(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(full_world, cosmics, "enemy.cosmic", nullptr)
    ->DenseRange(0, g_colliders.size() - 1)
    ->Iterations(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Seconds a step, so only the resolver that the levels start with, and the plainest.
BENCHMARK_CAPTURE(full_world, touching_bullets, "bullet.hunter", touching_bullets)
    ->Arg(collider_index("2d-tree"))
    ->Arg(collider_index("simple"))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// The ship's shots gathered with as many enemies, shipped kinds that hit each other. In the step in which they meet,
/// every pair of a shot and an enemy is a contact, and after it all of them are dead.
void crowds_meet(benchmark::State& state, const char* enemy) {
  for ([[maybe_unused]] auto _ : state) {
    Running_game game(Start::arena);
    for (std::size_t i = 0; i < Entity_mgr::max_live / 2; ++i)
      kvt::entity_mgr->make(nullptr, "bullet.player.small", {100, 100});
    gather_full_world(state, game, enemy);
    state.SetIterationTime(time_of([&] { game.step(); }));
    state.counters["pairs"] = static_cast<double>(kvt::entity_mgr->pairs_tried());
    state.counters["live"] = static_cast<double>(kvt::entity_mgr->live_count());
  }
}
BENCHMARK_CAPTURE(crowds_meet, shots_and_snake_tails, "enemy.snake.tail")
    ->Arg(collider_index("2d-tree"))
    ->Arg(collider_index("simple"))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// A `script_instant` of comments, typed into the console over a full world gathered in one place. Counter `lines`:
/// those that it runs with their steps before the count of those steps refuses the next. The time is that of the
/// update step that runs it, in which the console's answer waits.
void instant_script_in_a_crowd(benchmark::State& state, const char* kind, const char* patch) {
  Running_game game(Start::arena);
  gather_full_world(state, game, kind, patch);
  game.step();
  Str comments;
  for (int i = 0; i < 1000; ++i)
    comments += "# c\n";
  write_text(kvt::cur_dir + "comments.txt", comments);
  std::uint64_t steps = 0;
  game.ship().m_update_cbs.emplace_back([&steps](Entity&, Delta_time) { ++steps; });
  // Another scene on top holds the game still, as the console does, so that only the script steps the world.
  kvt::scene_mgr.add(std::make_shared<Scene_dummy>());
  game.step();
  Cmd cmd;
  cmd.m_log_console = false;
  for ([[maybe_unused]] auto _ : state) {
    cmd.exec("script_instant comments.txt");
    steps = 0;
    state.SetIterationTime(time_of([&] { game.step(); }));
  }
  state.counters["lines"] = static_cast<double>(steps);
}
BENCHMARK_CAPTURE(instant_script_in_a_crowd, hunter_bullets, "bullet.hunter", nullptr)
    ->DenseRange(0, g_colliders.size() - 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(instant_script_in_a_crowd, touching_bullets, "bullet.hunter", touching_bullets)
    ->Arg(collider_index("2d-tree"))
    ->Arg(collider_index("simple"))
    ->Iterations(1)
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
