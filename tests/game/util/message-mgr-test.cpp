/*
 * Checks how a message list ages, drops, replaces and draws its messages. The first tests print
 * messages, step the list with update and read it back through messages(). The drawing tests need
 * the engine and the fonts started first, then compose the expected picture from the font's own
 * measures and compare it with what draw leaves. They also depend on the program-wide font and,
 * for blinking, on the frame count.
 */
#include "game/util/message-mgr.hpp"

#include <algorithm>
#include <tuple>

#include "core/timing.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "support/engine.hpp"
#include "support/expect.hpp"
#include "support/pictures.hpp"

TEST(MessageList, AMessageEndsInTheFirstStepThatBeginsWithoutLifetime) {
  Message_mgr list;
  // The handler prints into the list while update is ending this message, so the list must bear
  // being added to at that point. The new message goes to the back, behind "second".
  list.print({.lifetime = 1, .text = U"first", .on_end = [&] { list.print({.text = U"follow-up"}); }});
  list.print({.lifetime = 9, .text = U"second"});
  list.update(0.5);
  list.update(0.5);
  // Two steps of 0.5 have used up the lifetime of 1, yet the message is still listed; only the
  // third step begins with nothing left and ends it.
  EXPECT_EQ(list.messages().front().text, U"first");
  list.update(0.5);
  ASSERT_EQ(list.messages().size(), 2u);
  EXPECT_EQ(list.messages().front().text, U"second");
  EXPECT_EQ(list.messages().back().text, U"follow-up");
}

TEST(MessageList, KeepsTheNewestAndEndsNoneThatItDrops) {
  Message_mgr list;
  // Each text is the single character with code i. The 23rd message pushes out the first, so "\2"
  // is at the front, and the failing handlers prove that neither this nor the later clear() runs
  // on_end.
  for (char32_t i = 1; i <= 23; ++i)
    list.print({.text = {i}, .on_end = [] { ADD_FAILURE(); }});
  EXPECT_EQ(list.messages().size(), 22u);
  EXPECT_EQ(list.messages().front().text, U"\2");
  list.clear();
  EXPECT_TRUE(has_text(log_of([&] { list.print({.color = 7}); }), "need impl for other colors"));
  EXPECT_EQ(list.messages().size(), 1u);
}

TEST(MessageList, ABandMessageGivenAgainReplacesOnlyTheSameTextOnTheBand) {
  Message_mgr list;
  list.print({.lifetime = 1, .text = U"notice", .on_end = [] { ADD_FAILURE(); }, .on_band = true});
  list.print({.text = U"notice"});
  list.print({.text = U"other", .on_band = true});
  list.print({.text = U"notice"});
  list.print({.lifetime = 5, .text = U"notice", .on_band = true});

  using Shown = std::tuple<utf32, bool, Seconds>;
  std::vector<Shown> shown;
  for (const Message& msg : list.messages())
    shown.emplace_back(msg.text, msg.on_band, msg.lifetime);
  // The replacement does not take the old place: the first band "notice" is gone without its
  // on_end, and the new one stands last with its lifetime of 5. The 2.5 is the lifetime of a
  // message that names none.
  const std::vector<Shown> expected{
      {U"notice", false, 2.5}, {U"other", true, 2.5}, {U"notice", false, 2.5}, {U"notice", true, 5}};
  EXPECT_EQ(shown, expected);
  // Past the lifetime of the one replaced, which would end now had it stayed.
  list.update(2);
  // One step would not do: the first only takes the old lifetime of 1 below zero, and the end
  // would come in the step after it.
  list.update(2);
}

TEST(MessageList, DrawsOneCentredBlockInWhichDarkMessagesKeepTheirLines) {
  test::init_engine();
  load_fonts();
  const Font_base& font = *graphic::font;
  Message_mgr list;
  list.print({.text = U"two\nlines", .blend = blend_past, .blink = 4});
  list.print({.text = U"never", .blink = 1});
  list.print({.text = U"live ", .generator = [] { return U"and longest"; }, .blend = blend_past});

  const int line = font.text_height(U"x");
  // The widths and heights follow the block's text, in which a line break counts towards the line
  // it opens and another follows the last message. Hence the leading "\n" here and five lines
  // below for four lines of text.
  const int x = (300 - font.text_width(U"\nlive and longest")) / 2;
  const int y = (200 - 5 * line) / 2;
  // These four frames are one full period of blink 4: dark at 4 and 5, lit at 6 and 7. "never" is
  // in no expected picture, yet its line stays, so the live text sits three lines down.
  for (graphic::frame_count = 4; graphic::frame_count < 8; ++graphic::frame_count) {
    Image expected(300, 200);
    if (graphic::frame_count >= 6)
      font.draw(expected, {x, y}, U"two\nlines");
    font.draw(expected, {x, y + 3 * line}, U"live and longest");
    Image drawn(300, 200);
    list.draw(drawn);
    EXPECT_TRUE(drawn == expected) << graphic::frame_count;
  }
}

TEST(MessageList, DrawsTheBandMessagesApartOnABlackBandAlongTheBottomEdge) {
  test::init_engine();
  load_fonts();
  const Font_base& font = *graphic::font;
  Message_mgr list;
  list.print({.text = U"centre"});
  list.print({.text = U"two\nlines", .on_band = true});
  list.print({.text = U"never", .blink = 1, .on_band = true});
  list.print({.text = U"live ", .generator = [] { return U"text"; }, .on_band = true});

  // Nothing of a busy scene shows through the band, and its lines are as far apart as the font draws them.
  const auto scene = [](int x, int y) { return (7 * x + 3 * y) % pal8::count; };
  // A background that changes from pixel to pixel makes visible both a wrong blend of the centred
  // text and a gap in the band.
  Image expected = image_by(300, 200, scene);
  const int line = font.text_height(U"x");
  font.draw(expected, {(300 - font.text_width(U"centre\n")) / 2, (200 - 2 * line) / 2}, U"centre", blend_diff);
  const int pitch = font.height() + font.line_spacing();
  const Veci margin = Message_mgr::band_margin;
  // Four lines of text, the dark "never" among them, have three gaps between them, so one spacing
  // is taken off. The further 1 is the white row above the black.
  const int top = 200 - 1 - (4 * pitch - font.line_spacing() + 2 * margin.y);
  std::ranges::fill(expected.row(top), pal8::white);
  for (int y = top + 1; y < 200; ++y)
    std::ranges::fill(expected.row(y), pal8::black);
  font.draw(expected, {margin.x, top + 1 + margin.y}, U"two\nlines");
  font.draw(expected, {margin.x, top + 1 + margin.y + 3 * pitch}, U"live text");

  Image drawn = image_by(300, 200, scene);
  list.draw(drawn);
  EXPECT_TRUE(same_pixels(drawn, expected));
}

TEST(MessageList, BreaksAMessageThatWouldRunPastAnEdgeIntoLinesThatStayTogether) {
  test::init_engine();
  load_fonts();
  // Widths that can be counted: n cells of the monospace font measure 12 n + 1 pixels, a line break being a cell.
  std::swap(graphic::font, graphic::font_mono);
  const Font_base& font = *graphic::font;
  Message_mgr list;
  list.print({.text = U"ab cd/efghijk"});
  list.print({.text = U"short", .blend = blend_past});

  const struct {
    int width;
    utf32 first;
    int lines;
    int block_width;
  } cases[] = {
      // 13 cells are 157 pixels: within 300 the message is left as it is.
      {300, U"ab cd/efghijk", 1, 157},
      // Not within 100, so it is broken to the band's 100 - 2 × 8 = 84 pixels, less the cell that a line break adds
      // to the line that it opens: 72 pixels, five cells. The block is six cells wide: "\nefghi".
      {100, U"ab\ncd/\nefghi\njk", 4, 73},
  };
  for (const auto& c : cases) {
    const int line = font.text_height(U"x");
    // The 2 stands for the line of "short" and the one opened by the last line break. For width
    // 100 that makes six lines, with x at (100 - 73) / 2 = 13.
    const Veci pos{(c.width - c.block_width) / 2, (200 - (c.lines + 2) * line) / 2};
    Image expected(c.width, 200);
    font.draw(expected, pos, c.first, blend_diff, static_cast<int>(graphic::frame_count));
    font.draw(expected, {pos.x, pos.y + c.lines * line}, U"short");
    Image drawn(c.width, 200);
    list.draw(drawn);
    EXPECT_TRUE(drawn == expected) << c.width;
    EXPECT_EQ(list.block_text(list.messages().front(), drawn), c.first);
  }
}
