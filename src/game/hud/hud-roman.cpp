/*
 * Writes the gauges and the score as Roman numerals. `gauge` scales a value to 3999 and
 * `roman_text` deals with zero, sign and range, so that `to_roman` only gets numbers it has digits
 * for.
 */
#include "game/hud/hud-roman.hpp"

#include <algorithm>
#include <array>

#include "game/entity/player/player.hpp"
#include "game/util/ranges.hpp"
#include "util/log.hpp"
#include "util/math.hpp"

namespace {

constexpr std::int64_t max_numeral = 3999;

// The index into each table is the decimal digit itself, so the empty string at 0 leaves that
// place out.
constexpr std::array thousands{U"", U"M", U"MM", U"MMM"};
constexpr std::array hundreds{U"", U"C", U"CC", U"CCC", U"CD", U"D", U"DC", U"DCC", U"DCCC", U"CM"};
constexpr std::array tens{U"", U"X", U"XX", U"XXX", U"XL", U"L", U"LX", U"LXX", U"LXXX", U"XC"};
constexpr std::array units{U"", U"I", U"II", U"III", U"IV", U"V", U"VI", U"VII", U"VIII", U"IX"};

/// The hit that kills takes more than is left, but a gauge stops at nothing.
utf32 gauge(std::int64_t value, std::int64_t max) {
  // A full gauge gives 3999, and an empty or overdrawn one gives 0, which is shown as "N".
  return roman_text(saturate_cast<std::int64_t>(std::max<real>(ratio<real>(value, max), 0) * max_numeral));
}

} // namespace

utf32 to_roman(std::uint64_t number) {
  // 1994 splits into 1, 9, 9 and 4, which gives M, CM, XC and IV.
  return utf32(thousands[number / 1000 % 4]) + hundreds[number / 100 % 10] + tens[number / 10 % 10] +
         units[number % 10];
}

utf32 roman_text(std::int64_t number) {
  if (number == 0)
    return U"N";
  const utf32 sign = number < 0 ? U"-" : U"";
  // Checked before `std::abs`, which cannot represent the result for the smallest 64-bit number.
  if (number > max_numeral || number < -max_numeral)
    return sign + U"need impl";
  return sign + to_roman(std::abs(number));
}

Hud_roman::Hud_roman() {
  log_warning("[TODO] need impl for Roman UI hitbox");
}

void Hud_roman::draw(Image& dst) const {
  const Player* player = find_player();
  if (!player)
    return;
  draw_hud_text(dst, U"SALUS - " + gauge(player->m_hp, player->m_hp_max), m_fields.hp);
  draw_hud_text(dst, U"ENERGIA - " + gauge(player->m_energy, player->m_energy_max), m_fields.energy);
  draw_hud_text(dst, U"PECUNIA - " + roman_text(shown_points()), m_fields.points);
}
