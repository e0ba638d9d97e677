#pragma once
#include "game/hud/hud-util.hpp"
#include "game/hud/hud.hpp"

/// Latin labels and Roman numerals, with MMMCMXCIX for a full gauge. It is never solid.
class Hud_roman final : public Hud {
public:
  Hud_roman();
  void draw(Image& dst) const override;

private:
  Hud_fields m_fields;
};

/// The numeral of 1 to 3999.
utf32 to_roman(std::uint64_t number);

/// Any number as the HUD shows it: "N" for 0, a sign when it is negative, and a stopgap beyond 3999.
utf32 roman_text(std::int64_t number);
