#pragma once
#include <span>
#include <vector>

#include "engine/graphic/animation/sprite-ctx.hpp"
#include "engine/graphic/util/resize.hpp"

/// One picture of an animation. It is turned into all its directions at load time, so drawing only picks a ready
/// sprite.
class Frame {
public:
  Frame();

  real duration = 0;          ///< seconds for which the frame is shown
  std::size_t directions = 0; ///< how many to build
  Sprite_ctx source{};        ///< the unturned sprite
  Vec rotate_offset{};        ///< shift of the rotation centre from the sprite's centre
  Color_get_pattern cgp{};    ///< how a smooth turn samples its pixels
  Color_compute ccf{};        ///< and how it reduces the samples to one colour

  /// Builds the directions from the fields above.
  void reinit_directions_by_source();

  /// The direction nearest to `deg`; null when the frame has none or the sprite is gone. Throws unless 0 <= deg <= 360.
  const Sprite_ctx* get_from_xfrag(real deg) const;

  /// Direction k shows the source turned clockwise by k × 360 / `directions` degrees.
  std::span<const Sprite_ctx> directs() const { return m_directs; }
  std::span<Sprite_ctx> directs() { return m_directs; }

  /// "Frame_UID_" and a running number.
  const Str& name() const { return m_name; }

private:
  void add_smooth_turns(const Sprite& sprite, std::size_t count);
  void add_quarter_turns();

  std::vector<Sprite_ctx> m_directs;
  real m_deg_step = 0;
  Str m_name;
};
