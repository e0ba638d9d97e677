#pragma once

#include <functional>
#include <utility>

/// Runs one action now and another when the scope is left, on every path. Either may be empty.
/// The second must not throw.
class Scope_exit {
public:
  using Action = std::function<void()>;

  explicit Scope_exit(Action on_exit) : m_on_exit(std::move(on_exit)) {}

  Scope_exit(const Action& on_enter, Action on_exit) : m_on_exit(std::move(on_exit)) {
    if (on_enter)
      on_enter();
  }

  ~Scope_exit() {
    if (m_on_exit)
      m_on_exit();
  }

  Scope_exit(const Scope_exit&) = delete;
  Scope_exit& operator=(const Scope_exit&) = delete;

private:
  Action m_on_exit;
};
