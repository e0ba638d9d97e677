#include "core/task.hpp"
#include "game/cmd/cmd-maker.hpp"
#include "game/cmd/families.hpp"
#include "game/cmd/runaway.hpp"
#include "game/cmd/words.hpp"
#include "util/error.hpp"
#include "util/scope-exit.hpp"
#include "util/str-util.hpp"
#include "util/timer.hpp"

namespace {

/// Runs its line when it ends: after the delay, or when it is killed.
class Timed_cmd final : public Task {
public:
  Timed_cmd(Cmd& cmd, Str line, Seconds delay) : m_cmd(cmd), m_line(std::move(line)), m_left(delay) {}

  void on_end() override { m_cmd.exec(m_line); }

  void update(Delta_time dt) override {
    if (m_left <= 0)
      kill();
    m_left -= dt;
  }

private:
  Cmd& m_cmd;
  Str m_line;
  Seconds m_left;
};

/// Runs its line a number of times, a delay apart.
class Task_drep final : public Task {
public:
  Task_drep(Cmd& cmd, Str line, int count, Seconds delay)
      : m_cmd(cmd), m_line(std::move(line)), m_repeats_left(count), m_timer(delay) {}

  void update(Delta_time dt) override {
    // The timer is asked anew after each run, so every run brings the next one a step closer.
    for (unsigned runs = 0; is_live() && runs < m_timer.update(dt); ++runs) {
      m_cmd.exec(m_line);
      if (--m_repeats_left == 0)
        kill();
    }
  }

private:
  Cmd& m_cmd;
  Str m_line;
  int m_repeats_left;
  Timer m_timer;
};

constexpr int max_count = 4'000'000;

/// The runs that the `rep` lines running now ask for together. Nesting multiplies their counts, and the cap holds
/// for the product, or two levels would ask for 1.6e13 runs.
std::uint64_t g_nested_runs = 1;

int parse_repeat_count(const Str& word) {
  const int count = s2n<int>(word);
  kvt::require(count >= 1, "число повторений не должно быть меньше 1");
  kvt::require(count <= max_count, "число повторений не должно быть больше 4M");
  return count;
}

void cmd_timed(Cmd& cmd, const Strs& words) {
  kvt::require(words.size() > 2, "в команде timed недостаточно аргументов");
  const real delay = s2n<real>(words[1]);
  kvt::require(delay >= 0, "задержка < 0");
  const Str line = join_words(words, 2, "\"");
  start_task(std::make_shared<Timed_cmd>(cmd, line, delay));
  cmd.print(fmt::format("команда \"{}\" поставлена на таймер", line));
}

void cmd_rep(Cmd& cmd, const Strs& words) {
  kvt::require(words.size() > 1, "в команде repeat не задано число повторений");
  kvt::require(words.size() > 2, "в команде repeat не задана команда для повторения");
  const int count = parse_repeat_count(words[1]);
  const std::uint64_t runs = g_nested_runs * static_cast<std::uint64_t>(count);
  // As the first run reaches the innermost `rep` before any other command, nothing has run yet; and the outermost
  // line alone reports a `Runaway`, so that the refusal is one error and not one for each outer run.
  if (runs > max_count)
    throw Runaway(fmt::format("число повторений вложенных rep вместе не должно быть больше 4M ({})", runs));
  const Scope_exit restore([outer = g_nested_runs] { g_nested_runs = outer; });
  g_nested_runs = runs;

  const Str line = join_words(words, 2);
  for (int left = count; left > 0; --left)
    cmd.exec(line);
}

void cmd_drep(Cmd& cmd, const Strs& words) {
  kvt::require(words.size() > 1, "не задано число повторений");
  kvt::require(words.size() > 2, "не задана задержка");
  kvt::require(words.size() > 3, "не задана команда для повторения");
  const int count = parse_repeat_count(words[1]);
  const real delay = s2n<real>(words[2]);
  kvt::require(delay >= 0, "задержка должна быть положительной");
  const Str line = join_words(words, 3);
  start_task(std::make_shared<Task_drep>(cmd, line, count, delay));
  cmd.print(fmt::format("команда \"{}\" поставлена на повторение {} раз каждые {:.3f} секунд", line, count, delay));
}

void cmd_clear_tasks(Cmd& cmd, const Strs&) {
  kvt::task_mgr.stop_all();
  cmd.print("все задачи удалены");
}

constexpr auto commands = std::to_array<Cmd_maker::Row>({
    {"timed", "timed <seconds> <command args...> - execute command after <seconds>", cmd_timed},
    {"rep", "rep <count> <command args...> - repeats command <count> times", cmd_rep},
    {"drep", " drep <n> <delay_sec> <cmd> <args...> - delayed repeating of command", cmd_drep},
    {"clear_tasks", "убирает все задачи", cmd_clear_tasks},
});

} // namespace

void cmd_timed_init(Cmd& cmd) {
  add_commands(cmd, commands);
}
