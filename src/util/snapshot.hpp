#pragma once
#include <any>
#include <utility>

/// A copy of state that one source file keeps to itself, which that file's `save_…` function takes and its `restore_…`
/// puts back: the tests put such state back after each test, while no other code can read or set it. Two copies are
/// equal when they hold equal values.
class Snapshot {
public:
  template <class T>
  explicit Snapshot(T value) : m_value(std::move(value)), m_equal(&equal<T>) {}

  /// The copy, for the file that took it. Throws `std::bad_any_cast` for a type other than the one taken.
  template <class T>
  const T& get() const {
    return std::any_cast<const T&>(m_value);
  }

  bool operator==(const Snapshot& other) const {
    return m_value.type() == other.m_value.type() && m_equal(m_value, other.m_value);
  }

private:
  template <class T>
  static bool equal(const std::any& one, const std::any& other) {
    return std::any_cast<const T&>(one) == std::any_cast<const T&>(other);
  }

  std::any m_value;
  bool (*m_equal)(const std::any&, const std::any&);
};
