#pragma once
#include "core/keys.hpp"
#include "core/task.hpp"

/// Holds a virtual key down for exactly one update step.
class Lazy_press : public Task {
public:
  explicit Lazy_press(kvt::keycode key) : m_key(key) {}

  /// A change of level drops all tasks without ending them, which must not leave the key stuck either.
  ~Lazy_press() override { release(); }

  void update(Delta_time) override {
    if (m_pressed)
      kill();
    else
      key_state(m_key).pressed = m_pressed = true;
  }

  void on_end() override { release(); }

private:
  void release() {
    if (m_pressed)
      key_state(m_key).pressed = m_pressed = false;
  }

  kvt::keycode m_key;
  bool m_pressed = false;
};
