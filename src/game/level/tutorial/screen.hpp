#pragma once
#include "core/image-fwd.hpp"
#include "util/types.hpp"
#include "util/vec.hpp"

namespace tutorial {

/// What the tutorial shows behind the entities: a moving bit pattern, and a panel with the current instruction.
class Screen {
public:
  utf32 m_text;            ///< empty for no panel
  bool m_focus_bg = false; ///< a denser pattern that answers to the ship's speed

  void update(Vec camera_offset, Vec player_velocity, Delta_time dt);
  void draw(Image& dst) const;

private:
  void draw_panel(Image& dst) const;

  Vec m_bg_offset;
  Seconds m_bg_time{};
};

/// Fills `dst` with the pattern as it is at `tick`.
void draw_pattern(Image& dst, int tick, int offset_x, int offset_y, bool dense);

} // namespace tutorial
