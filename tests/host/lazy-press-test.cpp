/*
 * Checks that a queued press holds its key for one step of the task manager, and lets go when the
 * tasks are cleared.
 */
#include "host/lazy-press.hpp"

#include <gtest/gtest.h>

TEST(LazyPress, HoldsForOneStepAndNeverSticks) {
  constexpr auto key = kvt::keycode::screenshot;
  kvt::task_mgr.add(std::make_shared<Lazy_press>(key));
  for (const bool expected : {true, false, false}) {
    kvt::task_mgr.update(0);
    EXPECT_EQ(is_pressed(key), expected);
  }

  kvt::task_mgr.add(std::make_shared<Lazy_press>(key));
  kvt::task_mgr.update(0);
  kvt::task_mgr.clear();
  EXPECT_FALSE(is_pressed(key));
}
