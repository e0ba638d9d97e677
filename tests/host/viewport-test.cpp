#include "host/ogl3/viewport.hpp"

#include <gtest/gtest.h>

TEST(Viewport, FitsTheCanvasByMode) {
  using enum Resize_mode;
  struct Case {
    Resize_mode mode;
    Size window;
    Viewport expected;
  };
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
