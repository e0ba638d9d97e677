#pragma once
#include <optional>
#include <span>
#include <vector>

#include "engine/graphic/animation/frame.hpp"
#include "engine/graphic/animation/hitbox.hpp"

/// A named sequence of frames, with an optional hitbox that is turned in advance into 64 directions.
/// Pointers to frames and hitboxes stay valid while the animation lives unchanged, and any thread may read them.
class Anim {
public:
  static constexpr std::size_t hitbox_directions = 64;

  const Str& name() const { return m_name; }
  /// Throws `kvt::Error` for an empty name.
  void set_name(const Str& name);

  void add_frame(Frame frame) { m_frames.push_back(std::move(frame)); }
  std::span<const Frame> frames() const { return m_frames; }
  std::span<Frame> frames() { return m_frames; }
  /// Null when there is no such frame.
  const Frame* frame(std::size_t index) const { return index < m_frames.size() ? &m_frames[index] : nullptr; }

  /// Takes the hitbox of the unturned animation and builds its directions.
  void set_hitbox(Hitbox base);
  /// What `set_hitbox` was given, or null.
  const Hitbox* base_hitbox() const { return m_hitbox ? &*m_hitbox : nullptr; }
  /// The turned hitbox nearest to `deg` (any angle), with its bounding circle; null when the animation has none.
  const Hitbox* hitbox_at(real deg) const;

private:
  std::vector<Frame> m_frames;
  Str m_name;
  std::optional<Hitbox> m_hitbox;
  std::vector<Hitbox> m_hitbox_dirs;
};
