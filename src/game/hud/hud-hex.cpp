/*
 * Shows hit points and energy as fractions of the 64-bit range and the score as it is, all in
 * hexadecimal. `update` lifts the ship off the numbers, and `draw` only reads the player.
 */
#include "game/hud/hud-hex.hpp"

#include <fmt/format.h>

#include <limits>

#include "game/entity/player/player.hpp"
#include "game/entity/util/hit-test.hpp"
#include "util/unicode.hpp"

namespace {
Rect number_area(Vec pos) {
  return {pos.x, pos.y, 126, 12};
}
} // namespace

Str hex_text(std::uint64_t value) {
  return fmt::format("0x{:016X}", value);
}

std::uint64_t hex_gauge(std::int64_t value, std::int64_t max) {
  if (value <= 0 || max <= 0)
    return 0;
  // The product needs up to 127 bits, hence the wide type. Half of the maximum gives
  // 0x7FFFFFFFFFFFFFFF.
  const auto full = static_cast<__uint128_t>(std::numeric_limits<std::uint64_t>::max());
  return static_cast<std::uint64_t>(full * std::min(value, max) / max);
}

void Hud_hex::update(Delta_time) {
  Player* player = player_to_push();
  if (!player)
    return;
  m_areas = {number_area(m_fields.hp), number_area(m_fields.energy), number_area(m_fields.points)};
  m_ship_area = ship_area(*player);
  // The new height does not depend on the old one, so touching two numbers lifts the ship no
  // further than touching one. Its box starts 2 pixels above its position and so ends 2 pixels
  // clear of the text.
  for (const Rect& area : m_areas)
    if (rects_meet(m_ship_area, area))
      player->m_phys.pos.y = area.y - m_ship_area.h;
}

void Hud_hex::draw(Image& dst) const {
  const Player* player = find_player();
  if (!player)
    return;
  const auto draw_number = [&dst](std::uint64_t value, Vec pos) {
    draw_hud_text(dst, utf8_to_32(hex_text(value)), pos);
  };
  draw_number(hex_gauge(player->m_hp, player->m_hp_max), m_fields.hp);
  draw_number(hex_gauge(player->m_energy, player->m_energy_max), m_fields.energy);
  // A negative score wraps round: -1 shows as sixteen F digits.
  draw_number(static_cast<std::uint64_t>(shown_points()), m_fields.points);
  draw_debug_areas({m_areas[0], m_areas[1], m_areas[2], m_ship_area});
}
