#pragma once
#include "util/vec.hpp"
#include <optional>

/// A simple player: it looks ten times a second, dodges what flies straight at it and shoots at what is above it.
/// It acts through the keys alone.
class Pilot {
public:
  /// Call before every update step.
  void fly();

private:
  void decide();
  void watch_for_sweeps();

  int m_steps = 0;
  std::optional<real> m_safe_y; ///< the edge that the tutorial's sweep leaves free
};
