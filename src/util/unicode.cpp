/*
 * Converts between UTF-8 and UTF-32, one character at a time. Both decoders shorten a view from
 * the front through `take_code_point`, which throws on what it refuses; the lossy one asks
 * `starts_well_formed` first and replaces a byte where the answer is no. `is_sequence_length` has
 * to pass before `sequence_value`, which relies on the sequence being complete.
 */
#include "util/unicode.hpp"

#include <array>
#include <bit>

#include "util/error.hpp"

namespace {

constexpr char32_t last_code_point = 0x10FFFF;
constexpr int bits_per_tail_byte = 6;
constexpr unsigned tail_mask = 0x3F;

bool is_character(char32_t code) {
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return !surrogate && code <= last_code_point;
}

bool is_sequence_length(std::size_t length, Str_view text) {
  // A stray continuation byte counts as length 1 and 0xFF as 8, so both fail here; the last test
  // catches a sequence cut off by the end of the text.
  return length >= 2 && length <= 4 && length <= text.size();
}

char32_t sequence_value(Str_view sequence) {
  // The mask drops the length bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four. D0 9F gives 0x10, then 0x10 << 6 | 0x1F = 0x41F.
  char32_t code = static_cast<unsigned char>(sequence.front()) & (0x7FU >> sequence.size());
  for (const char tail : sequence.substr(1))
    code = code << bits_per_tail_byte | (static_cast<unsigned char>(tail) & tail_mask);
  return code;
}

/// Decodes the first character and takes it off the text.
char32_t take_code_point(Str_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits of the first byte give the sequence's length, with none for ASCII.
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) {
    text.remove_prefix(1);
    return lead;
  }

  kvt::require(is_sequence_length(length, text), "Invalid UTF-8 sequence");
  const char32_t code = sequence_value(text.substr(0, length));
  kvt::require(is_character(code), "Invalid Unicode code point");
  text.remove_prefix(length);
  return code;
}

bool starts_well_formed(Str_view text) {
  // Indexed by length, to refuse over-long forms: C0 80 decodes to 0, below the 0x80 that two
  // bytes must reach.
  constexpr std::array<char32_t, 5> least_code_by_length{0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0)
    return true;
  if (!is_sequence_length(length, text))
    return false;
  // A continuation byte starts with the bits 10, hence exactly one leading one.
  for (const char tail : text.substr(1, length - 1))
    if (std::countl_one(static_cast<unsigned char>(tail)) != 1)
      return false;
  const char32_t code = sequence_value(text.substr(0, length));
  return is_character(code) && code >= least_code_by_length[length];
}

} // namespace

utf32 utf8_to_32(Str_view text) {
  utf32 result;
  result.reserve(text.size());
  while (!text.empty())
    result += take_code_point(text);
  return result;
}

utf32 utf8_to_32_lossy(Str_view text) {
  utf32 result;
  result.reserve(text.size());
  while (!text.empty()) {
    if (starts_well_formed(text)) {
      result += take_code_point(text);
    } else {
      result += U'\uFFFD';
      // Skipping a single byte lets decoding resume at once: E2 followed by 'a' gives U+FFFD and
      // then 'a'.
      text.remove_prefix(1);
    }
  }
  return result;
}

Str utf32_to_8(std::u32string_view text) {
  constexpr std::array lead_marks{0x00U, 0xC0U, 0xE0U, 0xF0U};
  Str result;
  result.reserve(text.size());
  for (const char32_t code : text) {
    kvt::require(code <= last_code_point, "invalid character");
    // The number of continuation bytes, which also picks the lead mark. 0x20AC has two and becomes
    // E2 82 AC.
    const int tails = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    result += static_cast<char>(lead_marks[tails] | code >> (tails * bits_per_tail_byte));
    for (int tail = tails - 1; tail >= 0; --tail)
      result += static_cast<char>(0x80 | (code >> (tail * bits_per_tail_byte) & tail_mask));
  }
  return result;
}
