/*
 * Runs tasks through their start, pause and end, and lets the manager update and draw the live
 * ones in the order they were added. Dead tasks are passed over at once but leave the list only at
 * the next update.
 */
#include "core/task.hpp"

#include <utility>

#include "util/error.hpp"

void Task::pause() {
  m_paused = true;
  on_pause();
}

void Task::unpause() {
  m_paused = false;
  on_unpause();
}

void Task::kill() {
  // The flag falls before `on_end` runs, so a nested or second `kill` does nothing.
  if (std::exchange(m_live, false))
    on_end();
}

void Task::restart() {
  if (m_live)
    on_end();
  if (!m_live)
    on_start();
}

template <class Action>
void Task_mgr::for_each_live(Action action) {
  // The count is fixed up front: with 3 tasks, a fourth added during the pass waits for the next
  // one.
  const std::size_t count = m_tasks.size();
  const unsigned clear_count = m_clear_count;
  for (std::size_t i = 0; i < count && clear_count == m_clear_count; ++i) {
    // An owner of our own: the task may empty the list, and so free itself, while it runs.
    const Shared<Task> task = m_tasks[i];
    if (task->is_live())
      action(*task);
  }
}

Shared<Task> Task_mgr::add(Shared<Task> task) {
  kvt::require(task, "bad task ptr");
  m_tasks.push_back(task);
  task->on_start();
  return task;
}

void Task_mgr::update(Delta_time dt) {
  std::erase_if(m_tasks, [](const Shared<Task>& task) { return !task->is_live(); });
  m_running_pass = ++m_pass_count;
  try {
    for_each_live([dt](Task& task) {
      if (!task.is_paused())
        task.update(dt);
    });
  } catch (...) {
    m_running_pass = 0;
    throw;
  }
  m_running_pass = 0;
}

void Task_mgr::draw(Image& canvas) {
  for_each_live([&](Task& task) { task.draw(canvas); });
}

void Task_mgr::draw_in_game(Image& canvas) {
  for_each_live([&](Task& task) { task.draw_in_game(canvas); });
}

void Task_mgr::clear() {
  // Tells a running pass to stop, even if tasks are added again after the clearing.
  ++m_clear_count;
  m_tasks.clear();
}

void Task_mgr::stop_all() {
  // Unlike `kill`, this does not call `on_end`.
  for (const auto& task : m_tasks)
    task->m_live = false;
  clear();
}
