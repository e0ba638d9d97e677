#pragma once
// What stops lines that start themselves without end, directly or through tasks, and lines that ask for more work
// than one update step can hold. Every bound is a count, not a time, so that a seeded run repeats on any machine.

#include "util/error.hpp"

class Task;

/// Gives up the whole chain of lines, and only the outermost line catches and reports it: were each to go on, an alias
/// that runs itself twice would never end, and a `rep` of millions of commands that cannot run would report each.
class Runaway : public kvt::Error {
public:
  using Error::Error;
};

/// How many tasks may wait at a time.
inline constexpr std::size_t max_tasks = 50'000;

/// Unless `count` is below `limit`, drops every task and throws `Runaway`. To refuse just the next one would not do:
/// the others would take each place that comes free, and keep the list full for ever.
void limit_tasks(std::size_t count, std::size_t limit);

/// How often the tasks have been dropped for a runaway. It tells a task that runs on after it was dropped that it
/// must not.
unsigned task_overflow_count();

/// Adds a task that runs lines, within `max_tasks`.
void start_task(Shared<Task> task);

/// How many commands the tasks may run in one update step: as many as nested `rep`s may ask for. The line that goes
/// past it runs to its end, as it would have alone; the next line that a task would start drops every task instead.
inline constexpr std::uint64_t max_step_commands = 4'000'000;

/// How many commands one line may run inside it: twice the `rep` cap, for `rep`s that repeat two or more times each
/// run fewer lines than twice the runs that they ask for. A `rep 1` or an alias between them adds a line to each run.
inline constexpr std::uint64_t max_line_commands = 8'000'000;

/// Counts the commands that a registry runs, and stops them past `max_step_commands` or `max_line_commands`.
class Command_count {
public:
  /// Before each command. `outermost`: no other line is running it. Throws `Runaway`.
  void add(bool outermost);
  /// Work that a task does between its lines, counted as that many commands of the step.
  void add_work(std::uint64_t commands);

private:
  /// False between the passes; else starts counting anew when the pass is another.
  bool start_pass();

  std::uint64_t m_in_line = 0; ///< inside the outermost line running now
  std::uint64_t m_pass = 0;    ///< the task list's pass that `m_in_pass` counts
  std::uint64_t m_in_pass = 0; ///< run by tasks in that pass
};
