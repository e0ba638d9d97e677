#pragma once

#include "util/vec.hpp"

class Entity;

/// A shock wave or a magnet's pull. It acts once, on every entity in range that does not ignore it.
struct Scatter {
  enum class Kind { push, pull, random };

  Vec pos;
  real range{};
  real power{}; ///< the change of velocity at the centre; it falls to 0 at the rim
  Kind kind = Kind::push;
  bool no_shake = false; ///< the camera stays still when the player is caught

  void apply(Entity& entity, bool is_player) const;
};
