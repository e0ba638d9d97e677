#pragma once

#include "util/vec.hpp"

/// The view of the game world: where it is centred and how hard it shakes.
class Camera {
public:
  static constexpr real max_shake = 0.37f;

  /// Centred on the canvas, and still.
  Camera();

  /// From 0 to `max_shake`; also the seconds until it is still again.
  double shake() const { return m_shake; }

  void add_shake(double amount);

  /// Lets the shake die down.
  void update(Delta_time dt);

  /// What to move the world by when drawing it; (0, 0) without a player. Every call shakes in a new direction.
  Vec offset() const;

private:
  Vec m_pos;
  double m_shake{};
};

namespace kvt {

/// The camera of the running game; null outside one.
inline Shared<Camera> camera;

} // namespace kvt
