/*
 * Checks what a log line looks like and where it goes: to the stream that `log_of` captures, to a
 * file, or into a hold. The tests switch the shared `kvt::log_config`, so the settings in force
 * matter to each expectation.
 */
#include "util/log.hpp"

#include <fmt/format.h>

#include <thread>

#include "support/expect.hpp"
#include "support/paths.hpp"

namespace {

/// Counts how often it is formatted.
struct Costly {
  // Mutable because the formatter gets the object as const.
  mutable int uses = 0;
};

} // namespace

template <>
struct fmt::formatter<Costly> : formatter<int> {
  auto format(const Costly& costly, format_context& context) const {
    return formatter<int>::format(++costly.uses, context);
  }
};

TEST(Log, LinesAndErrorsNameTheirPlaceFromTheRepositoryRoot) {
  // The logging call stands on the next line and must stay there; the same goes for the distance
  // of two lines in the handler below.
  const int line = __LINE__ + 1;
  // The second argument is itself a pair of braces, which must come out as text and not be
  // formatted again.
  const Str log = log_of([] { log_warning("{} {}", 1, "{}"); });
  EXPECT_EQ(log, fmt::format("Warning | tests/util/log-test.cpp:{}: 1 {{}}\n", line));
  try {
    kvt::fail("no {}", 5);
  } catch (const kvt::Error& error) {
    EXPECT_EQ(error.what(), fmt::format("in tests/util/log-test.cpp:{}: no 5", __LINE__ - 2));
  }
}

TEST(Log, ADebugLineFormatsNothingWhileItsStreamIsOff) {
  const Costly costly;
  EXPECT_EQ(log_of([&] { log_debug("{}", costly); }), "");
  EXPECT_EQ(costly.uses, 0);
  kvt::log_config.stream_debug = true;
  EXPECT_TRUE(has_text(log_of([&] { log_debug("{}", costly); }), "Debug   | "));
}

TEST(Log, TheFileIsAppendedToWithoutTheTerminal) {
  const Temp_dir dir;
  write_text(dir.path() + "log.txt", "earlier\n");
  kvt::log_config.stream_terminal = false;
  kvt::reopen_log_file(dir.path() + "log.txt");
  // The refused name leaves the earlier log file in use: the line logged next still arrives there.
  EXPECT_EQ(error_of([] { kvt::reopen_log_file(""); }), "log file name is empty");
  EXPECT_EQ(log_of([] { log_error("still here"); }), "");

  const Str text = read_text(dir.path() + "log.txt");
  EXPECT_TRUE(text.starts_with("earlier\n\n::::::::: start logging at "));
  EXPECT_TRUE(text.ends_with(": still here\n"));
}

TEST(Log, AHoldKeepsBackOnlyItsThreadsLinesAndWritesThoseNotTakenAtItsEnd) {
  std::vector<kvt::Held_log_line> taken;
  const Str log = log_of([&] {
    kvt::Log_hold hold;
    log_error("held");
    // Joined at once, so this line is written before the hold ends and "left" comes out after it.
    std::thread([] { log_info("from another thread"); }).join();
    // Lines taken are the caller's to write; "left" is logged later, so the end of the hold writes
    // it.
    taken = hold.take();
    log_warning("left");
  });
  EXPECT_TRUE(log.starts_with("Info    | tests/util/log-test.cpp:")) << log;
  EXPECT_TRUE(has_text(log, ": from another thread\nWarning | tests/util/log-test.cpp:")) << log;
  EXPECT_TRUE(log.ends_with(": left\n")) << log;
  EXPECT_FALSE(has_text(log, "held")) << log;
  ASSERT_EQ(taken.size(), 1U);
  EXPECT_EQ(taken[0].level, Log_level::error);
  EXPECT_TRUE(has_text(taken[0].text, "Error   | tests/util/log-test.cpp:")) << taken[0].text;
  // A taken line already carries its level and place, and is written unchanged.
  EXPECT_EQ(log_of([&] { kvt::write_log_lines(taken); }), taken[0].text);
}
