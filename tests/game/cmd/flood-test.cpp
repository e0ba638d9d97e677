// Lines that ask for more work than an update step can hold, by every route that defers or multiplies it.
#include <algorithm>
#include <span>

#include "core/game-settings.hpp"
#include "core/paths.hpp"
#include "core/task.hpp"
#include "dialogue.hpp"
#include "game/cmd/runaway.hpp"
#include "game/entity/collider/colliders.hpp"
#include "game/entity/entity-mgr.hpp"
#include "support/expect.hpp"
#include "support/game/headless-game.hpp"
#include "support/game/running-game.hpp"

namespace {

/// A registry of the test's own, so that no command is left behind in `g_cmd`, with a command "tick" that counts
/// its runs. Past `guard` runs a tick drops the tasks and gives its chain up, so that a console that does not bound
/// its work shows as too many ticks, not as a hang.
class Counting_console {
public:
  static constexpr std::uint64_t guard = 13'000'000;

  Counting_console() {
    m_cmd.m_log_console = false;
    m_cmd.add(std::make_unique<Tick>(m_cmd, m_ticks));
  }
  /// Its tasks must not outlive it.
  ~Counting_console() { kvt::task_mgr.stop_all(); }
  Counting_console(const Counting_console&) = delete;
  Counting_console& operator=(const Counting_console&) = delete;

  Str ask(const Str& line) {
    m_cmd.exec(line);
    return take_answers();
  }
  /// The ticks since the last call.
  std::uint64_t take_ticks() { return std::exchange(m_ticks, 0); }

private:
  class Tick final : public Cmd::Command {
  public:
    Tick(Cmd& owner, std::uint64_t& ticks) : Command(owner, "tick", "counts its runs"), m_ticks(ticks) {}

    void exec(const Strs&) override {
      if (++m_ticks <= guard)
        return;
      kvt::task_mgr.stop_all();
      throw Runaway("the test's guard");
    }

  private:
    std::uint64_t& m_ticks;
  };

  Cmd m_cmd;
  std::uint64_t m_ticks = 0;
};

struct Route {
  Str line;
  std::uint64_t ticks; ///< in the steps that follow the line, it included
  Str error;           ///< the one error that ends it, or nothing
};

const Str too_many_in_a_step = "! за шаг выполнено больше 4000000 команд, все задачи удалены";
const Str too_many_in_a_line = "! число команд внутри одной строки не должно быть больше 8M";

/// Runs each route and the next steps, and then asks the console for an answer.
void expect_bounded(Headless_game& game, Counting_console& console, std::span<const Route> routes) {
  for (const Route& route : routes) {
    Str answers = console.ask(route.line);
    for (int step = 0; step < 4; ++step) {
      game.step();
      answers += " | " + take_answers();
    }
    EXPECT_EQ(console.take_ticks(), route.ticks) << route.line;
    EXPECT_EQ(std::ranges::count(answers, '!'), route.error.empty() ? 0 : 1) << route.line;
    if (!route.error.empty()) {
      EXPECT_TRUE(has_text(answers, route.error)) << route.line;
    }
    EXPECT_EQ(kvt::task_mgr.size(), 0) << route.line;
    EXPECT_EQ(ask("print answered"), "answered ") << route.line;
  }
}

TEST(Flood, TheTasksOfAStepRunAtMostFourMillionCommandsAndTheLineThatGoesPast) {
  Headless_game game;
  game.step();
  ASSERT_EQ(kvt::task_mgr.size(), 0);
  const Str flood = "rep 49999 timed 0 rep 4000000 tick";
  write_text(kvt::cur_dir + "flood.txt", flood + '\n');
  write_text(kvt::cur_dir + "four-million.txt", "rep 4000000 tick\n");
  write_text(kvt::cur_dir + "blank.txt", Str(max_step_commands + 1, '\n') + "tick\n");
  Counting_console console;
  // The first task's line runs to its end, 4,000,001 commands with its own; the next one drops them all.
  const Route routes[]{
      {flood, 4'000'000, too_many_in_a_step},
      {"script flood.txt", 4'000'000, too_many_in_a_step},
      {"script_instant flood.txt", 4'000'000, too_many_in_a_step},
      {"rep 100 script_instant four-million.txt", 4'000'000, too_many_in_a_step},
      {"script_instant blank.txt", 0, too_many_in_a_step},                   // an empty line counts as a command
      {"drep 49999 0.0001 rep 4000000 tick", 4'000'000, too_many_in_a_step}, // many runs to a step
      // Under the bound, all runs as it did: 4,000,000 commands in all, and in each step anew.
      {"rep 2 timed 0 rep 1999999 tick", 3'999'998, ""},
      {"drep 2 0 rep 4000000 tick", 8'000'000, ""},
  };
  expect_bounded(game, console, routes);
}

TEST(Flood, AnInstantScriptsStepOfTheEntitiesCountsACommandForEachOfThem) {
  Running_game game(Running_game::Start::arena);
  for (int i = 0; i < 199; ++i)
    game.spawn("enemy.tutorial", {20.0 + i, 40});
  game.step();
  const std::size_t live = kvt::entity_mgr->live_count();
  ASSERT_GE(live, 200);
  Str lines;
  for (int i = 0; i < 100'000; ++i)
    lines += "tick\n";
  write_text(kvt::cur_dir + "ticks.txt", lines);
  write_text(kvt::cur_dir + "thousand.txt", lines.substr(0, 5 * 1000));
  Counting_console console;
  // Each line is its own command and a step of at least 200 entities besides the manager's own: 202 or more. The
  // line that finds 4,000,000 passed is refused.
  console.ask("script_instant ticks.txt");
  game.step();
  const std::uint64_t ticks = console.take_ticks();
  EXPECT_GT(ticks, 0);
  EXPECT_LE(ticks, max_step_commands / 202 + 1);
  const Str answers = take_answers();
  EXPECT_EQ(std::ranges::count(answers, '!'), 1) << answers;
  EXPECT_TRUE(has_text(answers, too_many_in_a_step)) << answers;

  // Under the bound, every line runs.
  console.ask("script_instant thousand.txt");
  game.step();
  EXPECT_EQ(console.take_ticks(), 1000);
  EXPECT_EQ(std::ranges::count(take_answers(), '!'), 0);
}

TEST(Flood, AnInstantScriptsStepCountsTheSlotsOfTheDeadToo) {
  Running_game game(Running_game::Start::arena);
  for (int i = 0; i < 300; ++i)
    game.spawn("enemy.cosmic.waiter", {static_cast<real>(i), 100});
  game.step();
  Str lines;
  for (int i = 0; i < 100'000; ++i)
    lines += "tick\n";
  write_text(kvt::cur_dir + "ticks.txt", lines);
  Counting_console console;
  // The waiters dive away within a few hundred lines, but their 300 slots stay: each line is its command and a step
  // of at least 301 slots besides the manager's own.
  console.ask("script_instant ticks.txt");
  game.step();
  const std::uint64_t ticks = console.take_ticks();
  EXPECT_LE(ticks, max_step_commands / 303 + 1);
  EXPECT_EQ(game.live("enemy").size(), 0U);
  Str answers = take_answers();
  EXPECT_EQ(std::ranges::count(answers, '!'), 1) << answers;
  EXPECT_TRUE(has_text(answers, too_many_in_a_step)) << answers;
}

TEST(Flood, AnInstantScriptsStepCountsTheCollisionPairsOfACrowdInOnePlace) {
  // Bullets at rest in one place are near each other, so every resolver tries each of their pairs in each step.
  constexpr std::size_t crowd = 1'000;
  constexpr std::size_t pairs = crowd * (crowd - 1) / 2;
  constexpr std::size_t pairs_per_command = 100;
  constexpr std::uint64_t most_lines = max_step_commands / (1 + (crowd + 1) + pairs / pairs_per_command + 1) + 1;
  Str lines;
  for (int i = 0; i < 2'000; ++i)
    lines += "tick\n";
  collider_autoopt = false;
  for (const Collider_kind& kind : std::span(g_colliders).subspan(1)) {
    Running_game game(Running_game::Start::arena);
    write_text(kvt::cur_dir + "ticks.txt", lines);
    kvt::entity_mgr->set_collider(kind.make());
    for (std::size_t i = 0; i < crowd; ++i)
      game.spawn("bullet.hunter", {100, 100});
    game.step();
    std::uint64_t steps = 0;
    game.ship().m_update_cbs.emplace_back([&steps](Entity&, Delta_time) { ++steps; });
    Counting_console console;
    console.ask("script_instant ticks.txt");
    game.step();
    const std::uint64_t ticks = console.take_ticks();
    EXPECT_GT(ticks, 0) << kind.name;
    EXPECT_LE(ticks, most_lines) << kind.name;
    EXPECT_EQ(steps, ticks + 1) << kind.name
                                << ": one for each line that ran, none for the refused one, and the game's";
    const Str answers = take_answers();
    EXPECT_EQ(std::ranges::count(answers, '!'), 1) << kind.name << ": " << answers;
    EXPECT_TRUE(has_text(answers, too_many_in_a_step)) << kind.name << ": " << answers;
  }
}

TEST(Flood, AFullWorldEndsEachLineThatWouldMakeMoreWithOneError) {
  Running_game game(Running_game::Start::arena);
  Counting_console console;
  const Str full = "! живых объектов уже 5000: больше создать нельзя";
  const auto expect_refused = [&](const Str& line, const Str& answers) {
    EXPECT_EQ(std::ranges::count(answers, '!'), 1) << line << ": " << answers;
    EXPECT_TRUE(answers.ends_with(full)) << line << ": " << answers;
  };
  // The ship and 4,999 bullets.
  const Str flood = "rep 4000000 spawn bullet.hunter 2 r";
  expect_refused(flood, console.ask(flood));
  game.step();
  EXPECT_EQ(kvt::entity_mgr->live_count(), Entity_mgr::max_live);

  for (const Str line : {"spawn bullet.hunter", "copy u", "rep 3 copy 1", "timed 0 rep 10 spawn bullet.hunter"}) {
    Str answers = console.ask(line);
    game.step();
    expect_refused(line, answers + take_answers());
  }
  EXPECT_EQ(kvt::entity_mgr->live_count(), Entity_mgr::max_live);

  // A ship that dies leaves room for one.
  game.ship().kill();
  game.step();
  EXPECT_EQ(console.ask("spawn bullet.hunter 2 2").substr(0, 22), "entity \"bullet.hunter\"");
  expect_refused("resurect", console.ask("resurect"));
}

TEST(Flood, ALineRunsAtMostEightMillionCommandsInsideIt) {
  Headless_game game;
  Counting_console console;
  console.ask("alias t1 tick");
  console.ask("alias t2 t1");
  // Each run takes three commands, but for the last one.
  const Route routes[]{
      {"rep 4000000 rep 1 rep 1 tick", 2'666'666, too_many_in_a_line},
      {"rep 4000000 t2", 2'666'666, too_many_in_a_line},
      {"rep 4000000 t1", 4'000'000, ""},
      {"rep 500000 rep 2 rep 2 rep 2 tick", 4'000'000, ""}, // 7,500,000 inside
  };
  expect_bounded(game, console, routes);
}

} // namespace
