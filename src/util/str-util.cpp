/*
 * Text helpers that work byte by byte, and number conversions whose results for the screen pass
 * through `utf8_to_32`.
 */
#include "util/str-util.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <locale>
#include <sstream>

#include "util/unicode.hpp"

Str str_tolower(Str text) {
  // The bytes of longer UTF-8 characters are outside this range and stay as they are.
  for (char& letter : text)
    if (letter >= 'A' && letter <= 'Z')
      letter = static_cast<char>(letter - 'A' + 'a');
  return text;
}

Str with_forward_slashes(Str path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

void delete_all(Str& text, Str_view part) {
  if (part.empty())
    return;
  // The search restarts at the front because a removal can join a new match: taking "ab" out of
  // "aabb" leaves "ab", which goes too.
  for (auto at = text.find(part); at != Str::npos; at = text.find(part))
    text.erase(at, part.size());
}

Str n2s(double value, int digits) {
  return fmt::format("{:.{}f}", value, std::max(digits, 0));
}

utf32 n2u32(std::int64_t value) {
  return utf8_to_32(std::to_string(value));
}

utf32 n2u32(double value, int digits) {
  return utf8_to_32(n2s(value, digits));
}

template <class Number>
Number s2n(const Str& text) {
  std::istringstream stream(text);
  // A global locale could otherwise change the decimal point or accept digit grouping.
  stream.imbue(std::locale::classic());
  Number value{};
  stream >> value;
  return value;
}

// The template's body is visible here alone, so a further number type needs its own line.
template std::int16_t s2n(const Str&);
template std::uint16_t s2n(const Str&);
template std::int32_t s2n(const Str&);
template std::uint32_t s2n(const Str&);
template std::int64_t s2n(const Str&);
template std::uint64_t s2n(const Str&);
template float s2n(const Str&);
template double s2n(const Str&);
