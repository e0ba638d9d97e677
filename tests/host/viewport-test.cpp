/*
 * Checks how a canvas is fitted into a window by each resize mode, and which mode is chosen for a
 * monitor. The expected values are the picture's width and height, then its left, bottom, right
 * and top edges.
 */
#include "host/ogl3/viewport.hpp"

#include <gtest/gtest.h>

TEST(Viewport, FitsTheCanvasByMode) {
  using enum Resize_mode;
  struct Case {
    Resize_mode mode;
    Size window;
    Viewport expected;
  };
  // Edges lie half the size either side of the window's centre, in whole numbers, and a negative
  // one becomes 0. For 800 × 301 the width is 512 × 301 / 384 = 401, so the edges are 400 - 200
  // and 400 + 200. One to one scales by whole multiples of the height: 800 / 384 gives 2, while
  // 300 / 384 gives 0 and falls back to the plain canvas.
  for (const Case& test : {
           Case{one_to_one, {1920, 1080}, {1024, 768, 448, 156, 1472, 924}},
           Case{one_to_one, {600, 300}, {512, 384, 0, 0, 512, 384}},
           Case{one_to_one, {600, 800}, {1024, 768, 0, 16, 812, 784}},
           Case{Resize_mode{77}, {1920, 1080}, {1024, 768, 448, 156, 1472, 924}},
           Case{y_only, {1920, 1080}, {1440, 1080, 240, 0, 1680, 1080}},
           Case{y_only, {800, 301}, {401, 301, 200, 0, 600, 300}},
           Case{x_only, {1920, 1080}, {1920, 1440, 0, 0, 1920, 1260}},
           Case{full, {333, 777}, {333, 777, 0, 0, 333, 777}},
       })
    EXPECT_EQ(fit_viewport(test.mode, {512, 384}, test.window), test.expected)
        << static_cast<int>(test.mode) << " in " << test.window.w << 'x' << test.window.h;
  EXPECT_FALSE(fit_viewport(y_only, {512, 384}, {100, 1}).is_drawable());
}

TEST(Viewport, AWindowOfTheCanvasSizeShowsItUnscaled) {
  for (const Resize_mode mode : {Resize_mode::one_to_one, Resize_mode::x_only, Resize_mode::y_only})
    for (int w = 300; w < 700; ++w) {
      const Viewport viewport = fit_viewport(mode, {w, 333}, {w, 333});
      ASSERT_TRUE(viewport.w == w && viewport.h == 333 && viewport.left == 0 && viewport.bottom == 0) << w;
    }
}

TEST(Viewport, TheDefaultModeShowsTheWholeCanvas) {
  using enum Resize_mode;
  struct Case {
    Size monitor;
    Size canvas;
    Resize_mode expected;
  };
  for (const Case& test : {
           Case{{1920, 1080}, {512, 384}, y_only},
           Case{{1280, 1024}, {512, 384}, x_only}, // 5:4 is narrower than the canvas
           Case{{1024, 768}, {512, 384}, y_only},  // the canvas's own shape
           Case{{1080, 1920}, {512, 384}, x_only},
           Case{{1920, 1200}, {640, 360}, x_only}, // 16:10 is narrower than 16:9
           Case{{2560, 1080}, {640, 360}, y_only},
           Case{{1024, 1024}, {512, 384}, one_to_one},
           Case{{1152, 1152}, {512, 384}, x_only}, // three times the canvas would be 1536 wide
           Case{{400, 400}, {512, 384}, x_only},   // the canvas itself does not fit
           Case{{1000, 1000}, {300, 500}, one_to_one},
       }) {
    const Resize_mode mode = resize_mode_for(test.monitor, test.canvas);
    // The chosen mode goes back through fit_viewport with the monitor as the window, so the two
    // functions must agree that nothing is cut off.
    const Viewport picture = fit_viewport(mode, test.canvas, test.monitor);
    const auto trace = testing::Message()
                       << test.canvas.w << 'x' << test.canvas.h << " on " << test.monitor.w << 'x' << test.monitor.h;
    EXPECT_EQ(mode, test.expected) << trace;
    EXPECT_TRUE(picture.left + picture.w <= test.monitor.w && picture.bottom + picture.h <= test.monitor.h) << trace;
    EXPECT_TRUE(picture.w == test.monitor.w || picture.h == test.monitor.h || mode == one_to_one) << trace;
  }
}
