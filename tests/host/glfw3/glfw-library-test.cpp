#include "host/glfw3/glfw-library.hpp"

#include <gtest/gtest.h>

#include "core/hooks.hpp"
#include "core/timing.hpp"
#include "support/expect.hpp"
#include "util/error.hpp"

namespace {

/// What a window callback does with its exception, which no C frame of GLFW may see.
void defer_from_callback(const Str& message) {
  try {
    throw kvt::Error(message);
  } catch (...) {
    defer_current_exception();
  }
}

} // namespace

// The swap interval is set between the main loop's checks, and a settings read or a settings scene lives with its
// refusal. What a callback threw is no refusal of vsync, and the main loop is to raise it.
TEST(Glfw_library, TheVsyncHookLeavesWhatACallbackThrewForTheMainLoop) {
  kvt::set_vsync = &set_glfw_swap_interval;
  graphic::monitor_rate = 60;
  defer_from_callback("a key could not be taken");

  const Str log = log_of([] { graphic::set_vsync(true); });
  EXPECT_FALSE(has_text(log, "vsync не переключён"));
  EXPECT_TRUE(graphic::vsync);
  EXPECT_EQ(error_of(&check_glfw), "a key could not be taken");
  EXPECT_EQ(error_of(&check_glfw), "no error") << "raised once";
}
