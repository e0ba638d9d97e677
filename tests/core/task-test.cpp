/*
 * Checks the order in which `Task_mgr` starts, updates, draws and ends its tasks. `Probe` tasks
 * write one mark per call into a shared trace, so an expected string is the exact sequence of
 * calls. Their actions change the list in the middle of a pass, where mistakes in iteration or
 * ownership would show. The last test counts allocations instead.
 */
#include "core/task.hpp"

#include <functional>

#include "engine/graphic/image/image.hpp"
#include "support/allocations/allocation-count.hpp"
#include "support/expect.hpp"

namespace {

/// Notes its start as '(', each update as its letter and its end as ')'.
struct Probe : Task {
  Probe(Str& trace, char letter, std::function<void(Task&)> action = {})
      : m_trace(trace), m_letter(letter), m_action(std::move(action)) {}

  void on_start() override { m_trace += '('; }
  void on_end() override { m_trace += ')'; }

  void update(Delta_time) override {
    // The action runs before the letter is noted, so whatever it causes stands ahead of that
    // letter in the trace.
    if (m_action)
      m_action(*this);
    // The action may have removed this task from the list that owns it; the pass must keep the
    // task alive until this line is done.
    m_trace += m_letter;
  }

  void draw(Image&) override { m_trace += 'D'; }
  void draw_in_game(Image&) override { m_trace += 'G'; }

  // Not owned: the trace has to outlive the task, so the tests declare it before the manager.
  Str& m_trace;
  char m_letter;
  std::function<void(Task&)> m_action;
};

} // namespace

TEST(Tasks, ATaskAddedInAPassWaitsForTheNext) {
  Str trace;
  Task_mgr tasks;
  tasks.add(std::make_shared<Probe>(trace, 'a', [&](Task& self) {
    tasks.add(std::make_shared<Probe>(trace, 'b'));
    self.kill();
    // A second `kill` must add no second ')'.
    self.kill();
  }));
  tasks.add(std::make_shared<Probe>(trace, 'p'))->pause();
  tasks.update(0);
  // 'a' and 'p' start when added, 'b' starts inside the action, then `kill` gives ')' and the
  // update 'a'. The new task is not updated in this pass.
  EXPECT_EQ(trace, "((()a");
  tasks.update(0);
  EXPECT_EQ(trace, "((()ab");
  EXPECT_EQ(tasks.size(), 2U);
  EXPECT_EQ(error_of([&] { tasks.add({}); }), "bad task ptr");
}

TEST(Tasks, ATaskMayEmptyTheListWhileItRuns) {
  for (const auto empty_list : {&Task_mgr::clear, &Task_mgr::stop_all}) {
    Str trace;
    Task_mgr tasks;
    tasks.add(std::make_shared<Probe>(trace, 'a', [&](Task&) {
      (tasks.*empty_list)();
      // Two additions bring the list back to its former length, so a pass that went by index alone
      // would run 'd' in the place of 'b'.
      tasks.add(std::make_shared<Probe>(trace, 'c'));
      tasks.add(std::make_shared<Probe>(trace, 'd'));
    }));
    const auto held = tasks.add(std::make_shared<Probe>(trace, 'b'));
    tasks.update(0);
    // Four starts and one update: 'b' is gone before its turn and the new tasks wait. Neither way
    // of emptying calls `on_end` here, but `stop_all` marks 'b' as no longer live.
    EXPECT_EQ(trace, "((((a");
    EXPECT_EQ(held->is_live(), empty_list == &Task_mgr::clear);
  }
}

TEST(Tasks, BothDrawPassesShowPausedTasksButNotEndedOnes) {
  Str trace;
  Task_mgr tasks;
  Image canvas(1, 1);
  tasks.add(std::make_shared<Probe>(trace, 'p'))->pause();
  const auto ended = tasks.add(std::make_shared<Probe>(trace, 'e'));
  ended->kill();
  tasks.draw(canvas);
  tasks.draw_in_game(canvas);
  EXPECT_EQ(trace, "(()DG");

  // A restart ends a live task and starts an ended one, but neither flag changes.
  const auto live = tasks.add(std::make_shared<Probe>(trace, 'l'));
  trace.clear();
  ended->restart();
  live->restart();
  EXPECT_EQ(trace, "()");
  EXPECT_FALSE(ended->is_live());
  EXPECT_TRUE(live->is_live());
}

TEST(Tasks, APassAllocatesNothing) {
  Task_mgr tasks;
  const auto allocations_of_a_pass = [&] {
    const std::size_t before = allocation_count();
    tasks.update(1);
    return allocation_count() - before;
  };
  EXPECT_EQ(allocations_of_a_pass(), 0U) << "with no task";

  const std::size_t before = allocation_count();
  tasks.add(std::make_shared<Task>());
  tasks.add(std::make_shared<Task>())->pause();
  // Proves that the counter works; without it, a count of 0 would mean nothing.
  ASSERT_GT(allocation_count(), before) << "nothing is being counted";
  EXPECT_EQ(allocations_of_a_pass(), 0U) << "with waiting tasks";
}
