#pragma once
// Assertions on errors and on the log.

#include <gtest/gtest.h>

#include "util/error.hpp"

/// The message of the `kvt::Error` that `action` throws, or "no error".
template <class Action>
Str error_of(Action action) {
  try {
    action();
  } catch (const kvt::Error& error) {
    return error.message();
  }
  return "no error";
}

/// What `action` writes to the terminal: the standard output, then the standard error stream.
template <class Action>
Str log_of(Action action) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  action();
  const Str output = testing::internal::GetCapturedStdout();
  return output + testing::internal::GetCapturedStderr();
}

/// For EXPECT_TRUE: shows the text when it lacks the part.
inline testing::AssertionResult has_text(Str_view text, Str_view part) {
  if (text.find(part) != Str::npos)
    return testing::AssertionSuccess() << '"' << part << "\" is in \"" << text << '"';
  return testing::AssertionFailure() << '"' << part << "\" is not in \"" << text << '"';
}

/// How often the part stands in the text, not overlapping.
inline std::size_t count_of(Str_view text, Str_view part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != Str_view::npos; at = text.find(part, at + part.size()))
    ++count;
  return count;
}
