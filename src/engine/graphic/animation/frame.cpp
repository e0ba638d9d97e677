/*
 * Builds the turned sprites of a frame and picks one by angle. `reinit_directions_by_source`
 * resamples the source for as few angles as it can and derives the others by exact quarter turns.
 * `m_directs` and `m_deg_step` belong together: the entry at k stands for k steps, and
 * `get_from_xfrag` relies on that.
 */
#include "engine/graphic/animation/frame.hpp"

#include <cstdint>

#include "engine/graphic/util/rotation.hpp"
#include "engine/graphic/util/turn.hpp"
#include "util/error.hpp"
#include "util/log.hpp"
#include "util/math.hpp"

namespace {
constexpr std::size_t quarters = 4;
std::uint32_t frames_made = 0;

Str numbered(const Sprite& sprite, std::size_t number) {
  return sprite.get_path() + "." + std::to_string(number);
}

Sprite_ctx quarter_turn(const Sprite_ctx& direction, std::size_t number) {
  const Shared<Sprite> sprite = direction.sprite.lock();
  const Shared<Sprite> turned = store_generated_sprite(numbered(*sprite, number), rotate_90(*sprite, 1));
  // The old top-left corner has become the top-right one.
  return {turned, turn_point(direction.offset, 90, -(turned->width() - 1))};
}
} // namespace

Frame::Frame() : m_name("Frame_UID_" + std::to_string(frames_made++)) {}

void Frame::reinit_directions_by_source() {
  // Cleared first, so a frame with no directions or no sprite ends up empty and the lookup gives
  // null.
  m_directs.clear();
  m_deg_step = 0;
  if (directions == 0)
    return;
  const Shared<Sprite> sprite = source.sprite.lock();
  if (!sprite) {
    log_warning("ctx sprite is empty");
    return;
  }

  // Set before the turns are made, because `add_smooth_turns` multiplies by it. With 16 directions
  // it is 22.5: four turns from 0 to 67.5 are resampled. With 6 it is 60, and all six are.
  m_deg_step = static_cast<real>(360.0 / directions);
  if (directions == 1) {
    m_directs.push_back(source.resolved());
  } else if (directions % quarters != 0) {
    add_smooth_turns(*sprite, directions);
  } else {
    // Only the first quarter is resampled; the rest are exact turns of it.
    add_smooth_turns(*sprite, directions / quarters);
    add_quarter_turns();
  }
}

void Frame::add_smooth_turns(const Sprite& sprite, std::size_t count) {
  for (std::size_t k = 0; k < count; ++k) {
    // A fresh copy for each turn, so that each starts from the source's offset.
    Vec offset = source.offset;
    Sprite turned = rotate_smooth(sprite, offset, rotate_offset, cgp, ccf, k * m_deg_step);
    m_directs.push_back({store_generated_sprite(numbered(sprite, k), std::move(turned)), offset});
  }
}

void Frame::add_quarter_turns() {
  // Taken before the loop, as the list grows in it.
  const std::size_t per_quarter = m_directs.size();
  for (std::size_t quarter = 0; quarter + 1 < quarters; ++quarter)
    for (std::size_t j = 0; j < per_quarter; ++j)
      m_directs.push_back(quarter_turn(m_directs[quarter * per_quarter + j], per_quarter + j * quarter));
}

const Sprite_ctx* Frame::get_from_xfrag(real deg) const {
  // Written as a negation so that an angle that is not a number is refused too.
  if (!(deg >= 0 && deg <= 360))
    throw kvt::Error("degree not clamped");
  // Also keeps the division below from a step of 0.
  if (m_directs.empty())
    return nullptr;
  // With 16 directions, 100 becomes 111.25 / 22.5 = 4.9 and picks entry 4, at 90 degrees; 355
  // wraps to 6.25 and picks entry 0.
  const auto index = static_cast<std::size_t>(wrap_deg(deg + m_deg_step * 0.5f) / m_deg_step);
  // Just below 360 degrees the quotient can round up to the count.
  const Sprite_ctx& direction = m_directs[index < m_directs.size() ? index : 0];
  return direction.sprite.expired() ? nullptr : &direction;
}
