#pragma once

#include "util/types.hpp"

/// A periodic timer.
struct Timer {
  Seconds left = 0;      ///< to the next firing
  Seconds period = 0;    ///< between firings; with 0 the timer fires on every update
  double max_count = 30; ///< the most firings that one update reports; a longer backlog is dropped

  constexpr Timer() = default;

  /// A timer that fires first after one whole period.
  constexpr explicit Timer(Seconds new_period, double new_max_count = 30)
      : left(new_period), period(new_period), max_count(new_max_count) {}

  /// Returns how many times the timer fired.
  unsigned update(Delta_time dt);

  void restart() { left = period; }
};
