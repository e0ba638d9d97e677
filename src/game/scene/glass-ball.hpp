#pragma once
#include "engine/graphic/sprite/sprite.hpp"
#include "util/timer.hpp"
#include "util/vec.hpp"

/// A red ball that bounces around the canvas, to show how a palette or an effect treats fast motion.
/// Once it has come to rest it flickers out and is thrown again. Without its picture there is no ball.
class Glass_ball {
public:
  /// Throws the ball, and puts the sound listener in the middle of its range.
  Glass_ball();

  void step(Delta_time dt);
  void draw(Image& dst) const;

  /// The top left corner.
  Vec pos() const { return m_pos; }

private:
  void launch();
  void bounce();
  bool is_resting() const;

  Shared<Sprite> m_sprite;
  Vec m_pos;
  Vec m_old_pos; ///< where the motion blur's trail starts
  Vec m_vel;
  Vec m_max_pos;
  Timer m_rest_timer{1.9};
};
