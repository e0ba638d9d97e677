/*
 * Turns the compiler's date and time macros into text at compile time, so both tell when this
 * source was compiled.
 */
#include "core/version.hpp"

#include <array>
#include <string_view>

namespace {

/// "Mar  7 2026" becomes "07.03.2026".
constexpr auto numeric_date(std::string_view date) {
  constexpr std::string_view months = "JanFebMarAprMayJunJulAugSepOctNovDec";
  // "Mar" is found at 6, and 6 / 3 + 1 gives month 3, written "03".
  const auto month = months.find(date.substr(0, 3)) / 3 + 1;
  const auto digit = [](std::size_t value) { return static_cast<char>('0' + value); };
  // `__DATE__` pads a one-digit day with a space.
  const char day_tens = date[4] == ' ' ? '0' : date[4];
  return std::array{day_tens, date[5],  '.', digit(month / 10), digit(month % 10), '.', date[7], date[8],
                    date[9],  date[10], '\0'};
}

constexpr std::array date = numeric_date(__DATE__);
constexpr std::array hours_and_minutes{__TIME__[0], __TIME__[1], ':', __TIME__[3], __TIME__[4], '\0'};

} // namespace

namespace kvt {

const char* const version = "v0.1.0.0";
const char* const build_date = date.data();
const char* const build_time = hours_and_minutes.data();

} // namespace kvt
