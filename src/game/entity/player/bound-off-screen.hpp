#pragma once
#include "util/vec.hpp"

class Entity;

/// An update callback that keeps an entity's position in [left, right) × [top, bottom).
/// Running into an edge costs it three quarters of its speed.
struct Bound_off_screen {
  real left{};
  real top{};
  real right{};
  real bottom{};

  void operator()(Entity& entity, Delta_time dt) const;
};
