#include "game/cmd/runaway.hpp"

#include "core/task.hpp"

namespace {

unsigned g_overflow_count = 0;

} // namespace

void limit_tasks(std::size_t count, std::size_t limit) {
  if (count < limit)
    return;
  ++g_overflow_count;
  kvt::task_mgr.stop_all();
  throw Runaway(fmt::format("запущено больше {} задач, все задачи удалены", limit));
}

unsigned task_overflow_count() {
  return g_overflow_count;
}

void start_task(Shared<Task> task) {
  limit_tasks(kvt::task_mgr.size(), max_tasks);
  kvt::task_mgr.add(std::move(task));
}
