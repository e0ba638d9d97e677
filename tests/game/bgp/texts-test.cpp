// The patterns of letters, numbers and labelled figures.

#include <fmt/format.h>

#include <ctime>

#include "core/graphic-settings.hpp"
#include "core/timing.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/blur.hpp"
#include "engine/graphic/util/copy.hpp"
#include "pattern-fixture.hpp"
#include "util/scope-exit.hpp"

namespace {

class Text_pattern_test : public Pattern_fixture {
protected:
  /// Whether the box of `text` at `pos` holds that text and nothing else.
  static testing::AssertionResult shows(const Image& image, Veci pos, Text_view text, Pal8 ink, Pal8 ground) {
    const int width = graphic::font->text_width(text) - 2;
    Image glyphs(width, 11);
    // The text is drawn once more on black, and only whether a pixel is set counts. The colours
    // then come from ink and ground, so one drawing serves all the patterns.
    graphic::font->draw(glyphs, {}, text);
    return follows(cut(image, pos.x, pos.y, width, glyphs.height()),
                   [&](int x, int y) { return glyphs(x, y) ? ink : ground; });
  }

  /// Picks the time zone in which it is now half past `hour`.
  static void make_it_half_past(int hour) {
    constexpr int day = 24 * 3600;
    // The seconds from UTC to the wanted time; adding a day keeps the remainder from being
    // negative. At 20:00 UTC, half past 15 needs 55,800 + 86,400 - 72,000 = 70,200 seconds, or
    // 19:30:00 ahead.
    const auto ahead = (hour * 3600 + 30 * 60 + day - std::time(nullptr) % day) % day;
    // POSIX counts the offset westwards, so the minus sign means ahead of UTC. The seconds are
    // included so that the minute has only just begun, which leaves the test time to draw.
    setenv("TZ", fmt::format("AAA-{}:{}:{}", ahead / 3600, ahead / 60 % 60, ahead % 60).c_str(), 1);
    // Makes the C library read the changed variable.
    tzset();
  }
};

TEST_F(Text_pattern_test, fields_and_tables_show_what_their_generators_give) {
  struct Case {
    const char* name;
    int frame;
    Veci pos;
    Text_view text;
    Pal8 ink = 255;
    Pal8 ground = 0;
  };
  const auto faded = [](int alpha) { return blend_alpha(255, 0, alpha); };
  // Rows without colours of their own expect white on black. A wrong seed, a number drawn too many
  // or another format would change the text at these places.
  const Case cases[] = {
      {"bgp_unicode", 1077, {0, 0}, U"3469LBIT5MI1"},
      {"bgp_unicode", 1676, {0, 34}, U"NDLU7PL3NV8G"},
      {"bgp_unicode_red", 0, {0, 0}, U"'.:26ZAIY\\),", 254, 223},
      {"bgp_numbers", 0, {10, 6}, U"4.48501257", 254, 223},
      {"bgp_numbers", 0, {437, 366}, U"8.73739347", 254, 223},
      {"bgp_numbers_alpha", 285, {10, 6}, U"7.62934075", faded(216)},
      {"bgp_numbers_alpha", 884, {437, 366}, U"6.53601241", faded(185)},
      {"bgp_ipv4", 0, {10, 6}, U"37.60.73.136", faded(205)},
      {"bgp_ipv4", 284, {415, 366}, U"208.101.252.137", faded(72)},
      {"bgp_ipv4_2", 0, {10, 6}, U"LOZ 136.205.244.177"},
      {"bgp_ipv4_2", 0, {380, 366}, U"BQP 148.145.032.213"},
  };
  for (const Case& test : cases)
    EXPECT_TRUE(
        shows(draw(test.name, test.frame, Image(640, 384, unpainted)), test.pos, test.text, test.ink, test.ground))
        << test.name << " in frame " << test.frame;
}

TEST_F(Text_pattern_test, the_band_of_names_streaks_above_and_below) {
  Image names(512, 384);
  for (int y = 0; y <= 490; y += 10)
    for (int x = 0; x <= 504; x += 36)
      graphic::font->draw(names, {x, y}, U"K.V.T");
  for (const int frame : {0, 1, 43, 127, 130}) {
    // The band sinks three rows a frame and starts again at the top after 128 frames: frame 127
    // gives row 381 and frame 130 gives row 6.
    const int top = 3 * frame % 384;
    EXPECT_TRUE(follows(draw("bgp_kvt_text_lines", frame), [&](int x, int y) {
      // Clamping the row repeats the first line of the band above it and the last one below it,
      // which makes the streaks. In frame 127 the band runs off the canvas, and no row past 383 is
      // read.
      return blend_sub_safe(85, names(x, std::clamp(y, top, top + 66)));
    })) << frame;
  }
}

TEST_F(Text_pattern_test, dot_glyphs_skip_every_eighth_cell_and_keep_to_their_page) {
  const Image page = draw("bgp_pixel_font", 200, Image(640, 480, unpainted));
  const auto glyph = [&](int column) {
    Str dots;
    for (int dot = 0; dot < 9; ++dot)
      dots += page(8 * column + 2 + dot % 3 * 2, 7 + dot / 3 * 2) == 111 ? '#' : '.';
    return dots;
  };
  EXPECT_EQ(glyph(0), ".#..####.");
  EXPECT_EQ(glyph(7), ".........");
  EXPECT_EQ(glyph(8), "...###.##");
  EXPECT_EQ(page(511, 407), 0);
  EXPECT_EQ(page(512, 407), unpainted);
  EXPECT_EQ(page(511, 408), unpainted);
}

TEST_F(Text_pattern_test, the_disc_of_symbols_fills_and_empties_from_the_top) {
  // In both frames the edge is at row 192, once on its first way down and once on its second.
  for (const int frame : {64, 192}) {
    const Image disc = draw("bgp_circle_with_text", frame);
    const Image symbols = draw("bgp_unicode_red", frame);
    EXPECT_TRUE(follows(disc, [&](int x, int y) -> int {
      const double distance = std::hypot(x - 256, y - 192);
      // The rim is left out by returning the drawn pixel, because its exact edge is not what is
      // tested here.
      if (std::abs(distance - 167) < 2)
        return disc(x, y);
      if (distance > 167)
        return 223;
      // In frame 64 the red fills the rows down to the edge and symbols show below it. In frame
      // 192 it is the other way round.
      return (y <= 192) == (frame == 64) ? 254 : symbols(x, y);
    })) << frame;
  }
}

TEST_F(Text_pattern_test, clock_hands_point_at_the_local_time) {
  from_program_start([] {
    make_it_half_past(15);
    const Image half_day = draw("bgp_clock", 0);
    // The hour hand lies exactly on 3 although it is half past, so the minutes do not move it. On
    // the 24-hour face below, 18 is three quarters of a turn, which points left.
    EXPECT_EQ(half_day(256 + 95, 192), 254);
    // The minute hand hangs straight down between two middle columns; either of them may be the
    // white one.
    EXPECT_EQ(half_day(255, 192 + 140) | half_day(256, 192 + 140), 255);

    make_it_half_past(18);
    const Image whole_day = draw("bgp_clock_24", 0);
    EXPECT_EQ(whole_day(256 - 95, 192), 254);
    const Vec label = graphic::font->text_size(U"6");
    EXPECT_TRUE(shows(whole_day, Veci(Vec(256 + 175, 192) - label / 2), U"6", 255, 0));
  });
}

TEST_F(Text_pattern_test, the_graph_fades_the_canvas_and_adds_one_bar) {
  const Pal8 faded = blend_alpha(0, unpainted, 10);
  // Frame 5 is in the second column, and reads 0.501 of the 359 rows.
  const Image graph = draw("bgp_graph", 5);
  EXPECT_EQ(graph(29, 178), faded);
  // The bar stands on row 358 and is about 0.501 * 359 = 180 rows tall, so it begins at row 179.
  // The row above it and the column beside it are only faded.
  EXPECT_EQ(graph(29, 179), blend_alpha(254, faded, 92));
  EXPECT_EQ(graph(29, 358), blend_alpha(254, faded, 92));
  EXPECT_EQ(graph(30, 358), faded);
  EXPECT_EQ(graph(28, 0) & graph(511, 359), 255);
  EXPECT_TRUE(shows(graph, {5, 43}, U"135", 255, faded));
  EXPECT_TRUE(shows(graph, {463, 366}, U"1200", 255, faded));
}

TEST_F(Text_pattern_test, the_wall_follows_the_blur_setting_and_its_comments_drift) {
  // Puts the settings back when the test ends, also when the ASSERT below leaves it early.
  const Scope_exit restore([] {
    graphic::blur_mode = Blur_mode::automatic;
    graphic::render_lag = false;
  });
  const Image& picture = sprite_store.find("graphic/images/loading screens/wall_of_text.png")->image;
  Image fine, cheap;
  blur_radial(fine, picture);
  hblur_grey(cheap, picture);

  // By then every comment has left for good.
  constexpr int late = 250'000;
  EXPECT_TRUE(same_pixels(draw("bgp_wall_of_text", late), fine));
  // Lag switches the automatic mode to the cheap blur. The high setting further down keeps the
  // fine one in spite of it.
  graphic::render_lag = true;
  EXPECT_TRUE(same_pixels(draw("bgp_wall_of_text", late), cheap));
  graphic::blur_mode = Blur_mode::high;
  EXPECT_TRUE(same_pixels(draw("bgp_wall_of_text", late), fine));

  Image known(512, 384);
  int start = 341234, height = -3789013, pace_source = 5650358, pace = 6, seen = 0;
  for (int i = 0; i < 500; ++i) {
    // In C++ a remainder keeps the sign of the dividend, so the first comment lands in row -294,
    // above the canvas, instead of wrapping round to the bottom.
    const Veci pos(std::fmod(float(start % 124245) - (float(pace) + 0.5f) * 700, 1500.f) - 500, height % 643235 % 384);
    if (i % 64 == 21 || i % 64 == 31) {
      graphic::font->draw(known, pos, i % 64 == 21 ? U"WALL OF TEXT" : U"Чё за грузовик на фоне?");
      seen += known.contains(pos.x, pos.y);
    }
    // The pace is taken before the source moves on, so it belongs to the next comment. The first
    // has the given 6, the second 415,538 % 7 = 4.
    pace = pace_source % 436235 % 7;
    // After 500 rounds height is 2,057,940,987, just below the limit of an int. Some twenty rounds
    // more would overflow it.
    start += 545234, height += 4123460, pace_source += 1526235;
  }
  // Requires a few of the known comments to be on the canvas; with none, the comparison below
  // would say nothing about the text.
  ASSERT_GT(seen, 2);
  const Image wall = draw("bgp_wall_of_text", 700);
  // Other comments have texts that are not repeated here, so a pixel of 254 is accepted anywhere.
  // Where a known letter lies it is required, and the rest must be the blurred picture.
  EXPECT_TRUE(follows(wall, [&](int x, int y) { return known(x, y) || wall(x, y) == 254 ? 254 : fine(x, y); }));
}

} // namespace
