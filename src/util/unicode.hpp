#pragma once

#include "util/types.hpp"

/// Decodes UTF-8. Throws `kvt::Error` for a bad lead byte, a cut sequence, a surrogate or a value above U+10FFFF.
/// It is lenient otherwise: continuation bytes are not checked, and over-long forms give their value.
utf32 utf8_to_32(Str_view text);

/// For showing text from outside: every byte that is no part of a well-formed character becomes U+FFFD.
utf32 utf8_to_32_lossy(Str_view text);

/// Throws `kvt::Error` for a value above U+10FFFF.
Str utf32_to_8(std::u32string_view text);
