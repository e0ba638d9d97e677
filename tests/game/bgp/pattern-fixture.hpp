#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/graphic/font/fonts.hpp"
#include "game/bgp/registry.hpp"
#include "support/engine.hpp"
#include "support/pictures.hpp"
#include "util/log.hpp"

/// Draws patterns the way a menu does: by their registered names.
class Pattern_fixture : public testing::Test {
protected:
  /// No pattern under test draws this grey by itself, so it shows what was left alone.
  static constexpr Pal8 unpainted = 77;

  void SetUp() override {
    kvt::log_config.stream_info = false;
    test::init_engine();
    if (!graphic::font)
      load_fonts();
  }

  /// What a new pattern object makes of `canvas` at that frame number.
  static Image draw(const Str& name, int frame, Image canvas = Image(512, 384, unpainted)) {
    const auto pattern = bgp::make(name);
    pattern->update((frame + 0.5) / 60);
    pattern->draw(canvas);
    return canvas;
  }

  /// Runs the checks in a new process, for patterns that remember things for the life of the program.
  template <class Checks>
  static void from_program_start(Checks checks) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT((checks(), std::_Exit(report_failures())), testing::ExitedWithCode(0), "");
  }

  /// For EXPECT_TRUE: compares every pixel with `rule(x, y)` and names the first that differs.
  template <class Rule>
  static testing::AssertionResult follows(const Image& image, Rule rule) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (const int expected = rule(x, y); image(x, y) != expected)
          return testing::AssertionFailure()
                 << "(" << x << ", " << y << ") is " << +image(x, y) << ", not " << expected;
    return testing::AssertionSuccess();
  }

private:
  /// Only the error stream of the new process reaches the log. Returns its exit code.
  static int report_failures() {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = 0; i < result.total_part_count(); ++i)
      std::cerr << result.GetTestPartResult(i);
    return result.Failed();
  }
};
