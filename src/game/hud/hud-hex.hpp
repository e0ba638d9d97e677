#pragma once
#include <array>

#include "game/hud/hud-util.hpp"
#include "game/hud/hud.hpp"

/// Three 64-bit hexadecimal numbers. Except on easy they are solid and push the ship up.
class Hud_hex final : public Hud {
public:
  void draw(Image& dst) const override;
  void update(Delta_time dt) override;

private:
  Hud_fields m_fields;
  std::array<Rect, 3> m_areas;
  Rect m_ship_area; ///< before any push of the last update
};

/// "0x" and sixteen upper-case digits.
Str hex_text(std::uint64_t value);

/// `value` out of `max` on the scale of all 64 bits; it saturates at both ends, and a maximum of 0 gives 0.
std::uint64_t hex_gauge(std::int64_t value, std::int64_t max);
