#pragma once
// Deferred and repeated work that advances with the update steps. Main thread only.

#include "core/image-fwd.hpp"
#include "util/types.hpp"

/// One piece of such work. It usually ends itself by calling `kill` from its `update`.
class Task {
public:
  virtual ~Task() = default;

  virtual void on_start() {}
  virtual void on_end() {}
  virtual void on_pause() {}
  virtual void on_unpause() {}

  /// Once a step, while the task is live and not paused.
  virtual void update(Delta_time /*dt*/) {}

  /// Once a frame, over the finished scene.
  virtual void draw(Image& /*canvas*/) {}

  /// Once a frame of the game, under the entities.
  virtual void draw_in_game(Image& /*canvas*/) {}

  virtual void pause();
  virtual void unpause();

  /// Ends a live task and runs `on_end`.
  virtual void kill();

  /// Runs `on_end` of a live task, then `on_start` if it is not live.
  virtual void restart();

  bool is_live() const { return m_live; }
  bool is_paused() const { return m_paused; }

private:
  friend class Task_mgr;

  bool m_live = true;
  bool m_paused = false;
};

/// The tasks, in the order of their adding. A task may add tasks or empty the list while it runs.
class Task_mgr {
public:
  ~Task_mgr() { stop_all(); }

  /// Appends the task and runs its `on_start`. It is first updated in the next pass.
  Shared<Task> add(Shared<Task> task);

  /// Drops the ended tasks and updates the rest.
  void update(Delta_time dt);

  void draw(Image& canvas);
  void draw_in_game(Image& canvas);

  /// Lets go of every task. One that is held elsewhere stays live.
  void clear();

  /// Ends every task without its `on_end`, and lets go of it.
  void stop_all();

  std::size_t size() const { return m_tasks.size(); }

  /// The pass of `update` under way, counted from 1; 0 between passes. Work that the tasks of one step may do is
  /// bounded by it.
  std::uint64_t running_pass() const { return m_running_pass; }

private:
  template <class Action>
  void for_each_live(Action action);

  std::vector<Shared<Task>> m_tasks;
  unsigned m_clear_count = 0; ///< tells a running pass that its tasks are gone
  std::uint64_t m_pass_count = 0;
  std::uint64_t m_running_pass = 0;
};

namespace kvt {

inline Task_mgr task_mgr;

} // namespace kvt
