#pragma once
// Small text helpers, and numbers to and from text. None depends on the user's locale.

#include "util/types.hpp"

/// Lowers ASCII capitals only.
Str str_tolower(Str text);

/// Turns every '\' into '/'.
Str with_forward_slashes(Str path);

/// Removes every occurrence of `part`, also those that a removal creates.
void delete_all(Str& text, Str_view part);

/// Fixed notation with exactly `digits` digits after the point.
Str n2s(double value, int digits);

/// The decimal text of a whole number, for the screen.
utf32 n2u32(std::int64_t value);

/// `n2s` for the screen.
utf32 n2u32(double value, int digits);

/// The number that the text begins with: 0 when there is none, the type's limit when it is too large.
/// For the 16, 32 and 64-bit integers, float and double.
template <class Number>
Number s2n(const Str& text);
