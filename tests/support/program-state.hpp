#pragma once
/// The program-wide state that tests change, saved before each test and put back after it, so that a test program
/// passes run whole, shuffled and repeated as well as one test a process. main.cpp keeps it around every test.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "util/types.hpp"

namespace test {

/// Steps that put program-wide state back as it was when they were made. They run last made first.
class Saved_state {
public:
  Saved_state() = default;
  Saved_state(const Saved_state&) = delete;
  Saved_state& operator=(const Saved_state&) = delete;

  /// Copies a variable now, and assigns the copy back.
  template <class T>
  void keep(T& variable) {
    then([&variable, saved = variable] { variable = saved; });
  }

  /// A holder of one object, which cannot be copied. Every test starts with the holders as the program does, empty,
  /// so what a test puts into one is let go of again. An object that the holder had before the test stays.
  template <class T>
  void keep_holder(Unique<T>& holder) {
    then([&holder, before = holder.get()] {
      if (holder.get() != before)
        holder.reset();
    });
  }

  void then(std::function<void()> step) { m_steps.push_back(std::move(step)); }

  /// Runs the steps once.
  void restore();

private:
  std::vector<std::function<void()>> m_steps;
};

/// The state below the game: the settings and other variables of the core, the hooks, `kvt::config`, the random
/// generators, the log, the engine's holders and stores, the task list, the working folder, the environment and the
/// limits that tests set.
void save_program_state(Saved_state& state);

/// Makes a `Saved_state` with each of its functions before a test and restores it after the test.
class State_keeper : public testing::EmptyTestEventListener {
public:
  using Saver = void (*)(Saved_state&);

  explicit State_keeper(std::vector<Saver> savers) : m_savers(std::move(savers)) {}

  void OnTestStart(const testing::TestInfo& test) override;
  void OnTestEnd(const testing::TestInfo& test) override;

private:
  std::vector<Saver> m_savers;
  std::optional<Saved_state> m_state;
};

} // namespace test
