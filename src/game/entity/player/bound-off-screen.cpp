#include "game/entity/player/bound-off-screen.hpp"

#include "game/entity/entity.hpp"

namespace {

constexpr real speed_kept = 0.25f;

/// Unlike `std::clamp`, this allows the range to be inside out, as it is for a sprite larger than the canvas.
real confine(real value, real low, real high) {
  if (value < low)
    value = low;
  return value >= high ? high - 1 : value;
}

} // namespace

void Bound_off_screen::operator()(Entity& entity, Delta_time) const {
  Phys& phys = entity.m_phys;
  if (phys.pos.x >= left && phys.pos.x < right && phys.pos.y >= top && phys.pos.y < bottom)
    return;
  phys.pos = {confine(phys.pos.x, left, right), confine(phys.pos.y, top, bottom)};
  phys.set_speed(phys.speed * speed_kept);
}
