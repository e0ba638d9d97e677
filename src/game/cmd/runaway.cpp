/*
 * Keeps the counts that stop runaway lines, and throws `Runaway` when one passes its bound. Bounds
 * on the tasks go through `drop_tasks`, which also empties the task list; the bound on a single
 * line only throws.
 */
#include "game/cmd/runaway.hpp"

#include "core/task.hpp"

namespace {

unsigned g_overflow_count = 0;

[[noreturn]] void drop_tasks(Str why) {
  ++g_overflow_count;
  kvt::task_mgr.stop_all();
  throw Runaway(std::move(why));
}

} // namespace

void limit_tasks(std::size_t count, std::size_t limit) {
  if (count < limit)
    return;
  drop_tasks(fmt::format("запущено больше {} задач, все задачи удалены", limit));
}

unsigned task_overflow_count() {
  return g_overflow_count;
}

void start_task(Shared<Task> task) {
  limit_tasks(kvt::task_mgr.size(), max_tasks);
  kvt::task_mgr.add(std::move(task));
}

void Command_count::add_work(std::uint64_t commands) {
  if (start_pass())
    m_in_pass += commands;
}

// The outermost line resets `m_in_line` and is not counted in it. The pass bound is checked only
// for outermost lines: at exactly 4,000,000 another may still start, and the one after it is
// refused.
void Command_count::add(bool outermost) {
  if (outermost)
    m_in_line = 0;
  else if (++m_in_line > max_line_commands)
    throw Runaway(
        fmt::format("число команд внутри одной строки не должно быть больше {}M", max_line_commands / 1'000'000));

  // A line typed into the console runs between the passes, and is bounded by the line's count alone.
  if (!start_pass())
    return;
  if (outermost && m_in_pass > max_step_commands)
    drop_tasks(fmt::format("за шаг выполнено больше {} команд, все задачи удалены", max_step_commands));
  ++m_in_pass;
}

bool Command_count::start_pass() {
  const std::uint64_t pass = kvt::task_mgr.running_pass();
  // Pass 0 means that no pass is running; it leaves the count of the last pass untouched.
  if (pass != 0 && pass != m_pass) {
    m_pass = pass;
    m_in_pass = 0;
  }
  return pass != 0;
}
