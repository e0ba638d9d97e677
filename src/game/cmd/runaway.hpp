#pragma once
// What stops lines that start themselves without end, directly or through tasks.

#include "util/error.hpp"

class Task;

/// Only the outermost line catches it: were each to go on, an alias that runs itself twice would never end.
class Runaway : public kvt::Error {
public:
  using Error::Error;
};

/// How many tasks may wait at a time.
inline constexpr std::size_t max_tasks = 50'000;

/// Unless `count` is below `limit`, drops every task and throws `Runaway`. To refuse just the next one would not do:
/// the others would take each place that comes free, and keep the list full for ever.
void limit_tasks(std::size_t count, std::size_t limit);

/// How often `limit_tasks` has struck. It tells a task that runs on after it was dropped that it must not.
unsigned task_overflow_count();

/// Adds a task that runs lines, within `max_tasks`.
void start_task(Shared<Task> task);
