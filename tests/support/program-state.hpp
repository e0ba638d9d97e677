#pragma once
/// The program-wide state that tests change, saved before each test and put back after it, so that a test program
/// passes run whole, shuffled and repeated as well as one test a process. main.cpp keeps it around every test.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "util/types.hpp"

namespace test {

/// Whether two values of what the keeper keeps are the same. A hook can only be told by the kind of its target.
template <class T>
bool same(const T& one, const T& other) {
  return one == other;
}

template <class Signature>
bool same(const std::function<Signature>& one, const std::function<Signature>& other) {
  return one.target_type() == other.target_type();
}

template <class Key, class Signature>
bool same(const std::map<Key, std::function<Signature>>& one, const std::map<Key, std::function<Signature>>& other) {
  return std::equal(one.begin(), one.end(), other.begin(), other.end(), [](const auto& left, const auto& right) {
    return left.first == right.first && same(left.second, right.second);
  });
}

/// What program-wide state is like when the steps are made, and the steps that put it back so. They run last made
/// first. Each step has a name, the variables that it keeps as the code names them, so that a test can ask which of
/// them it has changed.
class Saved_state {
public:
  Saved_state() = default;
  Saved_state(const Saved_state&) = delete;
  Saved_state& operator=(const Saved_state&) = delete;

  /// Copies a variable now, and assigns the copy back.
  template <class T>
  void keep(T& variable, Str name) {
    auto saved = std::make_shared<const T>(variable);
    add(
        std::move(name), [&variable, saved] { variable = *saved; },
        [&variable, saved] { return !same(variable, *saved); });
  }

  /// `keep` for each variable, named in turn by the comma-separated `names`. See `KVT_KEEP`.
  template <class... T>
  void keep_each(Str_view names, T&... variables) {
    (keep(variables, next_name(names)), ...);
  }

  /// For state that is read and set through functions: `read` gives its value now, and `put_back` is handed that.
  template <class Read, class Put_back>
  void keep_by(Str name, Read read, Put_back put_back) {
    auto saved = std::make_shared<const decltype(read())>(read());
    add(
        std::move(name), [put_back, saved] { put_back(*saved); }, [read, saved] { return !same(read(), *saved); });
  }

  /// A holder of one object, which cannot be copied. Every test starts with the holders as the program does, empty,
  /// so what a test puts into one is let go of again. An object that the holder had before the test stays.
  template <class T>
  void keep_holder(Unique<T>& holder, Str name) {
    keep_by(
        std::move(name), [&holder] { return holder.get(); },
        [&holder](T* before) {
          if (holder.get() != before)
            holder.reset();
        });
  }

  /// A step with nothing to compare, such as letting go of a cache that only makes the next reading faster.
  void then(std::function<void()> step) { add({}, std::move(step), {}); }

  /// The names of the kept state that is not as it was, in the order of keeping.
  Strs changed() const;
  /// The names of all the kept state.
  Strs names() const;

  /// Runs the steps once.
  void restore();

private:
  struct Step {
    Str name;
    std::function<void()> put_back;
    std::function<bool()> changed; ///< empty for a step with nothing to compare
  };

  void add(Str name, std::function<void()> put_back, std::function<bool()> changed) {
    m_steps.push_back({std::move(name), std::move(put_back), std::move(changed)});
  }

  /// Takes the first name off a comma-separated list.
  static Str next_name(Str_view& names);

  std::vector<Step> m_steps;
};

/// Keeps variables, each under its name as it is written: `KVT_KEEP(state, graphic::vsync, graphic::target_fps)`.
#define KVT_KEEP(state, ...) (state).keep_each(#__VA_ARGS__, __VA_ARGS__)

/// A program-wide variable that the keeper leaves alone, and why no test can leave it changed.
struct Left_alone {
  const char* name;
  const char* reason;
};

/// Those of the layers below the game.
std::span<const Left_alone> program_state_left_alone();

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
