/*
 * Registers two makers under one name, lists the names and makes patterns from them, then checks
 * what those patterns paint. Time goes in through update and comes out as pixels through draw, so
 * the tests read the results from images. The registry outlives a single test, so the "Clock"
 * registered here stays in it for later code in the same process.
 */
#include "game/bgp/registry.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/graphic/font/fonts.hpp"
#include "game/bgp/asci-worms.hpp"
#include "game/bgp/plain.hpp"
#include "support/engine.hpp"
#include "support/expect.hpp"

namespace {

class Bgp_registry_test : public testing::Test {
protected:
  Bgp_registry_test() {
    test::init_engine();
    load_fonts();
  }
};

void paint_frame_number(Image& dst, int frame) {
  dst.fill(static_cast<Pal8>(frame));
}

TEST_F(Bgp_registry_test, a_registered_function_is_listed_once_and_drawn_at_sixty_frames_a_second) {
  bgp::registrate("Clock", [] { return std::make_shared<bgp::Empty>(); });
  // Drawing has to show the frame number, so the later registration must replace the Empty one and
  // not merely be ignored.
  bgp::registrate("Clock", [] { return std::make_shared<bgp::Bgp_wrapper<paint_frame_number>>(); });
  const Strs names = bgp::get_list();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(std::count(names.begin(), names.end(), "Clock"), 1);

  const auto pattern = bgp::make("Clock");
  Image pixel(1, 1, 99);
  // The time adds up over the loop: 0.016 s * 60 = 0.96 gives frame 0, 0.017 s gives 1.02 and
  // 2.017 s gives 121.02.
  for (const auto& [dt, frame] : {std::pair{0.016, 0}, {0.001, 1}, {2.0, 121}}) {
    pattern->update(dt);
    pattern->draw(pixel);
    EXPECT_EQ(pixel[0], frame);
  }
}

TEST_F(Bgp_registry_test, an_unknown_name_gives_some_pattern) {
  EXPECT_TRUE(has_text(log_of([] { EXPECT_TRUE(bgp::make("gone")); }), "не удалось найти фон с именем \"gone\""));
}

TEST_F(Bgp_registry_test, pattern_classes_cover_the_whole_canvas) {
  constexpr Pal8 unused_red = 230;
  for (const char* name :
       {"Simple_color", "Repeated_circles_0", "Repeated_circles_1", "Asci_worms", "Asci_worms_2", "Asci_worms_3"}) {
    const auto pattern = bgp::make(name);
    // Long enough for the worms to run into the edges.
    for (int step = 0; step < 20'000; ++step)
      pattern->update(1.0 / 240);
    Image picture(512, 384, unused_red);
    pattern->draw(picture);
    EXPECT_EQ(std::ranges::count(picture.pixels(), unused_red), 0) << name;
  }
}

TEST_F(Bgp_registry_test, worms_start_on_one_cell_and_advance_its_character) {
  bgp::Asci_worms_2 worms;
  worms.update(0);
  worms.draw(*graphic::canvas);

  // Both worms have touched the cell: ' ' became 'A', then 'b'.
  Image expected(512, 384);
  // Ten line breaks and 21 spaces put the 'b' in column 21 of row 10, both counted from zero.
  graphic::font_mono->draw(expected, {0, 0}, utf32(10, U'\n') + utf32(21, U' ') + U"b");
  EXPECT_TRUE(*graphic::canvas == expected);

  worms.restart();
  worms.draw(*graphic::canvas);
  EXPECT_TRUE(*graphic::canvas == Image(512, 384));
}

} // namespace
