#pragma once

#include "engine/graphic/util/blend.hpp"
#include "game/entity/entity-status.hpp"
#include "util/vec.hpp"

class Anim;
class Entity;
class Frame;
struct Sprite_ctx;

/// How far one entity has got in showing one animation. The animations belong to the registry.
class Anim_ctx {
public:
  blend_pf m_blend_f = &blend_past;
  blend_pf m_contour_bf = &blend_readable;
  const Anim* m_anim{};
  const Anim* m_contour{}; ///< drawn over the animation, at the same frame index
  real m_frame_time{};     ///< seconds spent in the current frame
  real m_speed_scale = 1;  ///< 0 freezes the animation
  real m_deg{};            ///< the sprite's own angle, added to the direction of motion
  std::size_t m_frame_idx{};
  std::size_t m_prev_frame_idx{};
  Vec m_draw_pos{};          ///< where the sprite's top-left corner was last drawn
  Vec m_prev_draw_pos{};     ///< and where it was the time before
  bool m_reset_draw = true;  ///< the next draw has no history to blur from
  bool m_interp_off = false; ///< the last draw did not interpolate

  /// Starts an animation from its beginning and drops the contour. The blend and the angle stay.
  void set_anim(const Anim* anim);

  /// Throws `kvt::Error` without an animation, as the `set_anim` still to come would drop the contour.
  void set_contour(const Anim* contour);

  /// The frame being shown, or null.
  const Frame* current_frame() const;

  /// What that frame shows at a wrapped angle, or null.
  const Sprite_ctx* current_direction(real deg) const;

  /// Jumps to any frame of the animation.
  void pick_random_frame();

  /// Moves on through the frames as `status` asks, and notes there when a frame or the animation ends.
  void update(Delta_time dt, Entity_status& status);

  /// Draws the current frame with its motion blur and contour at the entity's place, moved by the camera's `offset`.
  /// A sprite that has left the store is not drawn.
  void draw(Image& dst, const Entity& entity, Vec offset);

private:
  void next_frame(Entity_status& status);
};
