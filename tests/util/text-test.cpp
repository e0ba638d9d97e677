/*
 * Pins down how text, numbers and JSON values are converted, above all at the limits and on
 * malformed input, where callers rely on one particular outcome: an error, a saturated value or a
 * lenient reading.
 */
#include "support/expect.hpp"
#include "util/json-util.hpp"
#include "util/sha256.hpp"
#include "util/str-util.hpp"
#include "util/unicode.hpp"

TEST(Unicode, ConvertsEveryLengthBothWays) {
  // The characters sit on both sides of each change in UTF-8 length: 7F and 80, 7FF and 800, FFFF
  // and 10000, up to the last code point.
  const Str text = "\x7F\u0080Я\u07FF\u0800翻\uFFFF\U00010000\U0010FFFF";
  const utf32 wide = U"\x7F\u0080Я\u07FF\u0800翻\uFFFF\U00010000\U0010FFFF";
  EXPECT_EQ(utf8_to_32(text), wide);
  EXPECT_EQ(utf32_to_8(wide), text);
}

TEST(Unicode, RefusesBrokenTextButNotBadTails) {
  for (const char* text : {"a\xD0", "\x80", "\xF8xxxx", "\xE0\x80"})
    EXPECT_EQ(error_of([&] { utf8_to_32(text); }), "Invalid UTF-8 sequence");
  // These are well formed as bytes but decode to D800, a surrogate, and to 110000, one past the
  // last code point.
  for (const char* text : {"\xED\xA0\x80", "\xF4\x90\x80\x80"})
    EXPECT_EQ(error_of([&] { utf8_to_32(text); }), "Invalid Unicode code point");
  EXPECT_EQ(error_of([] { utf32_to_8(utf32(1, 0x110000)); }), "invalid character");
  // The second byte is not checked to be a continuation; its low six bits are used: 0x10 * 64 + 1
  // = 0x401.
  EXPECT_EQ(utf8_to_32("\xD0\x41"), U"\u0401");
}

TEST(Text, LowersAndDeletes) {
  // Only ASCII letters change; "@" and "[" are the neighbours of A and Z.
  EXPECT_EQ(str_tolower("Graphic/Язык@["), "graphic/Язык@[");
  Str text = "aabbc";
  // Removal repeats until none is left: "aabbc", "abc", "c".
  delete_all(text, "ab");
  EXPECT_EQ(text, "c");
}

TEST(Text, NumbersBothWays) {
  // Exactly halfway between two results, and rounded to the even digit.
  EXPECT_EQ(n2s(-0.125, 2), "-0.12");
  EXPECT_EQ(n2s(2.0, 0), "2");
  EXPECT_EQ(n2s(0.1f, 9), "0.100000001");
  EXPECT_EQ(s2n<int>("  -17 px"), -17);
  EXPECT_EQ(s2n<int>("99999999999"), 2147483647);
  // A negative number wraps round in an unsigned type, whereas one too large for an int saturates.
  EXPECT_EQ(s2n<std::uint16_t>("-1"), 65535);
  EXPECT_EQ(s2n<double>("1e3x"), 1000);
  EXPECT_EQ(s2n<double>("nan"), 0);
}

TEST(Json, NumbersAreCutAndSaturate) {
  const json node = json::parse(R"({"cut": -2.9, "yes": true, "huge": 1e300, "wide": 18446744073709551615})");
  EXPECT_EQ(json_value(node, "cut", 0), -2);
  // The type of the fallback decides the conversion: as unsigned, -2.9 stops at 0.
  EXPECT_EQ(json_value(node, "cut", 7U), 0U);
  EXPECT_EQ(json_value(node, "yes", 0), 1);
  EXPECT_EQ(json_value(node, "huge", 0), 2147483647);
  EXPECT_EQ(json_value(node, "wide", 0), 2147483647);
  EXPECT_EQ(json_value(node, "huge", 0.f), std::numeric_limits<float>::max());
  EXPECT_EQ(json_value(node, "absent", 5), 5);
  EXPECT_THROW(json_value(node, "cut", false), json::type_error);
  EXPECT_THROW(json_value(json::array(), "key", 0), json::type_error);
}

TEST(Json, KeysOfEveryKindOfNode) {
  EXPECT_EQ(json_get_keys(json::parse(R"({"b": 1, "a": 2})")), (Strs{"a", "b"}));
  EXPECT_EQ(json_get_keys(json::parse("[true, false]")), (Strs{"0", "1"}));
  // A plain value has one key, the empty one; null has none.
  EXPECT_EQ(json_get_keys(5), Strs{""});
  EXPECT_EQ(json_get_keys(nullptr), Strs{});
}

TEST(Sha256, MatchesTheFipsVectors) {
  // The third message has 56 bytes, which with the padding's 9 no longer fit a block of 64. The
  // last fills exactly 15625 blocks, so its padding needs a block of its own.
  const std::pair<Str, Str> cases[]{
      {"", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
      {"abc", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1"},
      {Str(1'000'000, 'a'), "CDC76E5C9914FB9281A1C7E284D73E67F1809A48A497200E046D39CCC7112CD0"},
  };
  for (const auto& [message, digest] : cases)
    EXPECT_EQ(sha256_str(Bytes(message.begin(), message.end())), digest);
}
