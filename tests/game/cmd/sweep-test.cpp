// Every command with random arguments, while the game runs and draws. It is meant for the sanitizers.
#include <filesystem>
#include <random>

#include "core/task.hpp"
#include "dialogue.hpp"
#include "game/cmd/world-access.hpp"
#include "game/scene/scene-mgr.hpp"
#include "support/game/running-game.hpp"
#include "util/log.hpp"
#include "util/scope-exit.hpp"

namespace {

// Builds random console lines, feeds them to `g_cmd` between game steps and checks at the end that
// the game still runs and the console still answers. `Line_maker` mixes the two word lists below
// with the console's own completions, `run_in_some_way` sends a line directly, through a timer or
// through a script, and `recover` restores the wanted scene before each round. The `Extremes`
// tests leave chance out: one crosses the entity kinds with fixed edits, the other keeps clearing
// the entities of two levels.
const Strs numbers{"0",
                   "1",
                   "2",
                   "-1",
                   "0.001",
                   "-360",
                   "200",
                   "1e-44",
                   "3e17",
                   "1e30",
                   "-5e36",
                   "3e38",
                   "1e999",
                   "2147483647",
                   "-2147483648",
                   "9223372036854775807",
                   "-9223372036854775808"};
// The lone NUL is built with `Str(1, '\0')`, as the literal "\0" would convert to an empty string.
// The `\x` entries are not valid UTF-8, and `{0:n}%s` would show up if a line were ever used as a
// format string.
const Strs junk{"u",           "r",  "nan",  "x",    "{}",           "{0:n}%s",    "\"", "\"\"",
                "\"a b\"",     "Ёж", "\xFF", "\xD0", "\xED\xA0\x80", Str(1, '\0'), "\r", Str(5000, '9'),
                Str(5000, 'w')};

// The names are read once, in the constructor, so the commands must be registered before one is
// made.
class Line_maker {
public:
  explicit Line_maker(unsigned seed) : m_random(seed) {}

  /// A command with missing, wrong, huge or malformed arguments, or with fitting ones to let it take effect.
  Str make() {
    const Str name = pick(m_names);
    if (name == "rep" || name == "timed" || name == "drep" || name == "alias")
      return make_nested(name);
    if (name == "scene_back") // none that closes a scene: from a task, two of them could leave none
      return name + ' ' + pick({"0", "-1", "-2147483648", "2147483648", "x", "\xFF", "Ёж"});
    Str line = name;
    // Three lines in four start with a completion, the rest with the bare name. Up to three more
    // words follow, each from `junk` with a chance of one in three.
    if (below(4) != 0)
      line = fitting_start(name);
    for (auto count = below(4); count > 0; --count)
      line += ' ' + pick(below(3) == 0 ? junk : numbers);
    return line;
  }

  // `limit` must not be 0, so `pick` needs a list with at least one word.
  std::size_t below(std::size_t limit) { return m_random() % limit; }

private:
  // Either of these two would end the run that the sweep expects to survive.
  static Strs harmless_names() {
    Strs names = g_cmd.get_names();
    std::erase_if(names, [](const Str& name) { return name == "exit" || name == "abort"; });
    return names;
  }

  Str pick(const Strs& words) { return words[below(words.size())]; }

  /// No count here is large and valid: millions of runs would be no fault, only slow.
  Str make_nested(const Str& name) {
    const Str count = pick({"1", "3", "0", "-1", "1e9", "99999999999", "\xFF"});
    if (name == "alias")
      return "alias " + pick({"a", "b", "\xFF"}) + ' ' + pick({"a", "rep 2 b", make()});
    // `rep` takes a count, `timed` a delay and `drep` both: "rep 3 ...", "timed 0.001 ...", "drep
    // 3 0.001 ...". Both `make()` calls run before one result is picked; the recursion ends
    // because only four names lead back here.
    return name + (name == "timed" ? "" : ' ' + count) + (name == "rep" ? "" : ' ' + pick(numbers)) + ' ' +
           pick({make(), make(), "a"});
  }

  // The uid keeps its leading space: "kill 1" is cut to " 1", so "hp" becomes "hp 1". `flag` is
  // completed a second time with the uid in place, to get a flag name too.
  Str fitting_start(const Str& name) {
    const Strs uids = g_cmd.complete("kill");
    const Str uid = pick(uids).substr(Str_view("kill").size());
    if (name == "flag")
      return pick(g_cmd.complete(name + uid));
    const Str proposal = pick(g_cmd.complete(name));
    return proposal.ends_with(' ') ? name + uid : proposal;
  }

  std::mt19937 m_random;
  Strs m_names = harmless_names();
};

void run_in_some_way(Line_maker& lines) {
  const Str line = lines.make();
  g_cmd.complete(line);
  switch (lines.below(6)) {
    case 0: g_cmd.exec("timed 0 " + line); break;
    case 1: g_cmd.exec("drep 2 0.001 " + line); break;
    case 2:
      write_text("./lines.txt", line + '\n' + lines.make() + '\n' + lines.make());
      g_cmd.exec(lines.below(2) == 0 ? "script lines.txt" : "script_instant lines.txt");
      break;
    default: g_cmd.exec(line);
  }
}

/// Steers back to where the sweep is meant to be, so that one command does not blunt all that follow.
void recover(Headless_game& game, bool in_game) {
  g_cmd.exec("tickrate 240");
  g_cmd.exec("draw_entities 1");
  // The main menu needs no command of its own: unwinding the scenes and one step are all that is
  // done for it.
  if (game.scene_name() != (in_game ? "game" : "main menu") || in_game != bool(kvt::entity_mgr)) {
    kvt::scene_mgr.unwind(~0U);
    game.step();
    if (in_game)
      g_cmd.exec("scene game");
  }
  g_cmd.exec("resurect");
}

class Sweep : public testing::TestWithParam<std::tuple<bool, unsigned>> {};

TEST_P(Sweep, NoLineBreaksTheGameOrTheConsole) {
  const auto [in_game, seed] = GetParam();
  Headless_game game;
  install_archive();
  // `stats` writes wherever it is told to.
  const Scope_exit go_back([start = std::filesystem::current_path()] { std::filesystem::current_path(start); });
  // The guard above has already stored the old directory. It is destroyed before `game`, so the
  // process has left the install folder by then.
  std::filesystem::current_path(game.install().path());

  Line_maker lines(seed);
  for (int round = 0; round < 150; ++round) {
    kvt::log_config.stream_terminal = false; // anew, as `config_reload` may turn it on
    recover(game, in_game);
    game.step();
    for (int i = 0; i < 3; ++i)
      g_cmd.exec("spawn " + entity_kinds()[lines.below(entity_kinds().size())]);
    for (int i = 0; i < 10; ++i) {
      // The two steps after each line let timers and scripts run, yet a script of three lines may
      // still be going when the next line comes.
      run_in_some_way(lines);
      game.step(2);
    }
    game.draw();
  }

  // A repeating task left over from the sweep could add its answers to the reply checked below.
  g_cmd.exec("clear_tasks");
  g_cmd.exec("log_screen 1");
  EXPECT_TRUE(game.is_running());
  EXPECT_EQ(ask("print still here"), "still here ");
}

INSTANTIATE_TEST_SUITE_P(Console, Sweep, testing::Combine(testing::Bool(), testing::Values(1, 2, 3)));

// Chance seldom brings one kind and one extreme value together, so these are tried in full.
TEST(Extremes, EveryKindBearsEveryOne) {
  Running_game game(Running_game::Start::arena);
  kvt::log_config.stream_terminal = false;
  g_cmd.exec("log_screen 0");
  g_cmd.exec("hitboxes 1");
  g_cmd.exec("grids 1");
  const Strs colliders = g_cmd.complete("collider");
  std::size_t trial = 0;
  for (const Str& kind : entity_kinds()) {
    // `speed` does not take `u`, so it names uid 2. That and "kill 1" rely on the order below:
    // after the clearing, the ship comes first and the kind second.
    for (const char* edit : {"tp u 3e38 -3e38", "speed 2 3e17", "deg u -360", "deg u 1e999", "force u 1e999",
                             "hp u 9223372036854775807", "hp u -9223372036854775808", "dmg u 9223372036854775807",
                             "dmg u -9223372036854775808", "copy u 1e999 0", "flag u is_player 1", "kill 1"}) {
      g_cmd.exec("clear_entities");
      // The collider is not crossed with the rest, it only moves on by one with each trial.
      g_cmd.exec(colliders[++trial % colliders.size()]);
      g_cmd.exec("resurect");
      g_cmd.exec("spawn " + kind + " 256 192");
      game.step();
      g_cmd.exec("flag u ignore_bound 1");
      g_cmd.exec(edit);
      game.run_for(0.05, 12);
    }
  }
  EXPECT_TRUE(game.is_running());
}

TEST(Extremes, TheLevelsBearLosingTheirEntities) {
  Running_game game(Running_game::Start::space);
  kvt::log_config.stream_terminal = false;
  game.hold(kvt::keycode::shoot);
  for (const char* level : {"level space", "level tutorial"}) {
    g_cmd.exec(level);
    // `level` drops waiting timers, so both are set anew after it. The unequal periods vary the
    // time without a ship: clearing at 1.7 and 3.4 s, resurrection at 2.3 and 4.6 s.
    g_cmd.exec("drep 100 1.7 clear_entities");
    g_cmd.exec("drep 100 2.3 resurect");
    game.run_for(60, 240);
    EXPECT_EQ(game.scene_name(), "game");
  }
}

} // namespace
