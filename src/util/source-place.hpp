#pragma once
// Lets errors and log lines name their caller without macros.

#include <fmt/core.h>

#include <type_traits>

/// A line of the source; the file is named from the repository's root.
struct Source_place {
  const char* file;
  int line;

  /// As a default argument this is the place of the call.
  static constexpr Source_place current(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return {file, line};
  }
};

template <class... Args>
struct Basic_placed_format {
  fmt::format_string<Args...> text;
  Source_place place;

  template <class Literal>
  consteval Basic_placed_format(const Literal& literal, Source_place caller = Source_place::current())
      : text(literal), place(caller) {}
};

/// A format literal, checked at compile time, that remembers where it was written.
/// Text from outside can therefore never be taken for a format.
template <class... Args>
using Placed_format = Basic_placed_format<std::type_identity_t<const Args&>...>;
