/*
 * Prepares the hitbox of an animation for quick lookup by angle: `set_hitbox` turns it once for
 * each direction, and `hitbox_at` only computes an index.
 */
#include "engine/graphic/animation/anim.hpp"

#include "util/error.hpp"
#include "util/math.hpp"

namespace {
constexpr real hitbox_step = 360.f / Anim::hitbox_directions;
} // namespace

void Anim::set_name(const Str& name) {
  kvt::require(!name.empty(), "name is empty");
  m_name = name;
}

void Anim::set_hitbox(Hitbox base) {
  // Pointers that `hitbox_at` gave out earlier end here.
  m_hitbox_dirs.clear();
  for (std::size_t i = 0; i < hitbox_directions; ++i)
    m_hitbox_dirs.push_back(turn_hitbox(base, i * hitbox_step));
  m_hitbox = std::move(base);
}

const Hitbox* Anim::hitbox_at(real deg) const {
  if (m_hitbox_dirs.empty())
    return nullptr;
  // Half a step is added to round to the nearest direction. A step is 5.625 degrees, so 4 becomes
  // 6.8125 and gives direction 1, while 358 wraps to 0.8125 and gives 0.
  const double sector = wrap_deg(deg + hitbox_step / 2) / double{hitbox_step};
  // A wrapped angle can be 360 exactly, or not a number; both are direction 0.
  return &m_hitbox_dirs[sector < hitbox_directions ? static_cast<std::size_t>(sector) : 0];
}
