#pragma once

#include <exception>

#include "util/source-place.hpp"
#include "util/types.hpp"

namespace kvt {

/// The program's one exception type. Its text reads "in <file>:<line>: <message>".
class Error : public std::exception {
public:
  explicit Error(Str message, Source_place place = Source_place::current());
  Error(Str message, const Str& location);

  const char* what() const noexcept override { return m_what_text.c_str(); }

  /// The text without the place.
  const Str& message() const { return m_message; }

private:
  Str m_message;
  Str m_what_text;
};

[[noreturn]] void throw_formatted(Source_place place, fmt::string_view format, fmt::format_args args);

/// Throws an `Error` with a formatted message.
template <class... Args>
[[noreturn]] void fail(Placed_format<Args...> format, const Args&... args) {
  throw_formatted(format.place, format.text, fmt::make_format_args(args...));
}

/// Throws an `Error` with a formatted message unless `condition` is true (or a pointer that is set).
template <class Condition, class... Args>
void require(const Condition& condition, Placed_format<Args...> format, const Args&... args) {
  if (!condition) [[unlikely]]
    throw_formatted(format.place, format.text, fmt::make_format_args(args...));
}

} // namespace kvt
