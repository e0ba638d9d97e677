#pragma once
#include <initializer_list>
#include <random>

/// A test's own random choices, apart from the game's generators. The same on every machine for the same seed.
class Dice {
public:
  explicit Dice(unsigned seed) : m_engine(seed) {}

  /// In [0, limit).
  int below(std::size_t limit) { return static_cast<int>(m_engine() % limit); }
  bool one_in(int count) { return below(count) == 0; }

  template <class Range>
  auto pick(const Range& range) {
    return *std::next(std::begin(range), below(std::size(range)));
  }

  template <class T>
  T pick(std::initializer_list<T> list) {
    return pick<std::initializer_list<T>>(list);
  }

private:
  std::mt19937 m_engine;
};
