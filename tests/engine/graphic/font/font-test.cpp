/*
 * Checks how text is measured, drawn, wrapped and broken into lines. A test starts with the engine
 * running and the shared fonts loaded, and usually draws on a small black picture. That picture is
 * compared with rows of '#' and '.', with the drawing of a simpler text, or with glyphs inserted
 * one by one. The layout tests use the monospace font, where widths follow from the number of
 * characters. Tests of loading build fonts of their own, some from faulty data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/resources.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/font/microfont.hpp"
#include "engine/graphic/font/text-block.hpp"
#include "engine/graphic/font/unifont.hpp"
#include "engine/graphic/util/insert.hpp"
#include "support/engine.hpp"
#include "support/paths.hpp"
#include "util/error.hpp"
#include "util/unicode.hpp"

namespace {

class Fonts : public testing::Test {
protected:
  // The engine must be up before the fonts are loaded, and both happen again for each test.
  void SetUp() override {
    test::init_engine();
    load_fonts();
  }
};

File font_file() {
  return load_res("graphic/fonts/unifont-13.0.06.ttf");
}

// Draws on a fresh canvas of 80 by 48, high enough for a line of the 32-pixel font at the default
// position. What lies beyond is lost, so longer texts need care.
Image drawn(const Font_base& font, Text_view text, Veci pos = {0, 4}) {
  Image image(80, 48);
  font.draw(image, pos, text);
  return image;
}

// Counts pure white only, so the greys of soft glyphs do not count.
auto lit_pixels(const Image& image) {
  return std::ranges::count(image.pixels(), pal8::white);
}

/// The image's top-left corner as text: '#' for white, and a line break after each row.
Str picture(const Image& image, int width, int height) {
  Str text;
  for (int y = 0; y < height; ++y, text += '\n')
    for (int x = 0; x < width; ++x)
      text += image(x, y) == pal8::white ? '#' : '.';
  return text;
}

} // namespace

// A line break counts as a character of the line after it. In the monospace font "\ncd" is three
// cells of 12 plus 1, or 37, wider than "ab". In the microfont the break and "abcde" make six
// cells of 4.
TEST_F(Fonts, MeasureWithTheBreakOnTheLineThatItOpens) {
  EXPECT_EQ(graphic::font->text_size(U""), Veci(1, 16));
  EXPECT_EQ(graphic::font->text_size(U" H"), Veci(8 + 1 + 6 + 1 + 1, 16));
  EXPECT_EQ(graphic::font_big->text_size(U" H"), Veci(16 + 1 + 12 + 1 + 1, 32));
  EXPECT_EQ(graphic::font_mono->text_size(U"ab\ncd"), Veci(37, 32));
  EXPECT_EQ(graphic::microfont_up->text_size(U""), Veci(0, 5));
  EXPECT_EQ(graphic::microfont_up->text_size(U"abc\nabcde"), Veci(6 * 4, 10));
  EXPECT_FALSE(graphic::font->is_mono());
  EXPECT_TRUE(graphic::font_mono->is_mono());
}

TEST_F(Fonts, GlyphsStandOnTheBaselineAndAreCentredInCells) {
  // A capital is 10 pixels high, so at 16 pixels its top is the text's position.
  EXPECT_EQ(picture(drawn(*graphic::font, U"LH", {1, 0}), 15, 11), ".#......#....#.\n"
                                                                   ".#......#....#.\n"
                                                                   ".#......#....#.\n"
                                                                   ".#......#....#.\n"
                                                                   ".#......######.\n"
                                                                   ".#......#....#.\n"
                                                                   ".#......#....#.\n"
                                                                   ".#......#....#.\n"
                                                                   ".#......#....#.\n"
                                                                   ".######.#....#.\n"
                                                                   "...............\n");
  // The H is 6 wide in a cell of 11, so it starts (11 - 6) / 2 = 2 pixels into the second cell,
  // which begins at 12.
  EXPECT_EQ(drawn(*graphic::font_mono, U" H"), drawn(*graphic::font, U"H", {12 + (11 - 6) / 2, 4}));
  // Twice the size doubles each pixel both ways, hence four times as many.
  EXPECT_EQ(lit_pixels(drawn(*graphic::font_big, U"Ж")), 4 * lit_pixels(drawn(*graphic::font, U"Ж")));
}

// A carriage return goes back to the start of the same line, so the '_' lands under the 'a' that
// is already there. A break also goes back, and moves down by the height plus 1.
TEST_F(Fonts, LineBreaksMoveDownAndCarriageReturnsDoNot) {
  for (const Font_base* font : {graphic::font.get(), graphic::microfont_down.get()}) {
    Image expected = drawn(*font, U"ab", {3, 4});
    font->draw(expected, {3, 4}, U"_");
    font->draw(expected, {3, 4 + font->height() + 1}, U"c");
    EXPECT_EQ(drawn(*font, U"ab\r_\nc", {3, 4}), expected);
  }
}

TEST_F(Fonts, LongTextsAreCut) {
  for (const auto& [font, limit] : {std::pair{graphic::font.get(), 4999}, {graphic::microfont_up.get(), 7999}}) {
    // Carriage returns use up characters but no room. The 'A' is the last one within the limit and
    // appears at the start, while the 'B' is one too many.
    EXPECT_EQ(drawn(*font, utf32(limit - 1, U'\r') + U"AB"), drawn(*font, U"A"));
    // Two blank pictures would be equal as well, so the 'A' must leave something.
    EXPECT_GT(lit_pixels(drawn(*font, U"A")), 0);
  }
}

TEST_F(Fonts, DrawingEqualsInsertingEachGlyphAtEveryEdge) {
  const Unifont font(font_file(), 16);
  const utf32 text = U"Wg Я語";
  // The ground is 90 and not black, so that functions which mix with what lies below give
  // different results. The positions cut the text at the left and top, leave it inside, cut it at
  // the right and bottom, and put it wholly outside.
  for (const blend_pf bf : {blend_past, blend_diff, blend_alpha})
    for (const Veci pos : {Veci(-9, -5), Veci(2, 3), Veci(30, 14), Veci(-200, 0)}) {
      Image actual(61, 21, 90);
      Image expected = actual;
      font.draw(actual, pos, text, bf, 100);
      int x = pos.x;
      for (const char32_t c : text) {
        const Unifont::Glyph& glyph = *font.get_glyph(c);
        // The baseline is 10 pixels below the position, and the top of a glyph is counted from
        // there. The pen then moves on by the glyph's width plus 1.
        insert(expected, glyph.sprite, Vec(x, pos.y + 10 + glyph.top), bf, 100);
        x += glyph.sprite.width() + 1;
      }
      EXPECT_EQ(actual, expected);
    }
  // A position far beyond the range of int must draw nothing, on the first line as after the
  // break.
  EXPECT_EQ(lit_pixels(drawn(font, U"far\naway", {1e30, 1e30})), 0);
}

TEST_F(Fonts, ACharacterWithoutAnOutlineTakesNoRoom) {
  // The no-break space has no outline here and is skipped together with its gap, unlike the plain
  // space, which is 8 wide.
  const utf32 with_blank = U"a\u00A0b";
  EXPECT_EQ(drawn(*graphic::font, with_blank), drawn(*graphic::font, U"ab"));
  EXPECT_EQ(graphic::font->text_width(with_blank), graphic::font->text_width(U"ab"));
}

TEST_F(Fonts, SoftGlyphsAreOpaqueBoxesOfGrey) {
  const Unifont font(font_file(), 16, false);
  const Sprite& glyph = font.get_glyph(U'L')->sprite;
  // The mask covers the whole box, so the black around the strokes of a soft glyph hides what is
  // below it.
  EXPECT_EQ(glyph.mask, Image(6, 10, mask_opaque));
  EXPECT_EQ(glyph.image(0, 0), pal8::grey_end);
  EXPECT_EQ(glyph.image(5, 0), pal8::black);
}

TEST_F(Fonts, WhatIsNotAFontIsRefused) {
  for (const std::size_t size : {0, 3, 100})
    EXPECT_THROW(Unifont(File("x.ttf", Bytes(size, 'x')), 16), kvt::Error);
}

TEST_F(Fonts, MicrofontsShowAllOfAscii) {
  EXPECT_EQ(picture(drawn(*graphic::microfont_down, U"L 1", {0, 0}), 11, 6), "#........#.\n"
                                                                             "#.......##.\n"
                                                                             "#........#.\n"
                                                                             "#........#.\n"
                                                                             "###.....###\n"
                                                                             "...........\n");
  std::set<Str> shapes;
  for (char32_t c = U' '; c <= 127; ++c)
    shapes.insert(picture(drawn(*graphic::microfont_down, utf32(1, c), {0, 0}), 3, 5));
  // The codes 32 to 127 are 96 characters, so no two may share a shape, the blank one of the space
  // included.
  EXPECT_EQ(shapes.size(), 96u);
  EXPECT_EQ(drawn(*graphic::microfont_up, U"abz"), drawn(*graphic::microfont_down, U"ABZ"));
  // A character outside ASCII is drawn as the glyph of code 127.
  EXPECT_EQ(drawn(*graphic::microfont_up, U"Я"), drawn(*graphic::microfont_up, U"\x7F"));
}

TEST_F(Fonts, FaultyMicrofontDescriptionsAreRefused) {
  const Temp_install install;
  // Writes the description anew for each grid and loads it from the temporary folder, so the
  // folder must live as long as the calls.
  const auto load_with = [&](const Str& grid) {
    write_text(install.path() + "resources/font.json",
               R"({"glyph": {"w": 3, "h": 5, "space_w": 1, "space_h": 1},
                   "glyphs_file": "graphic/fonts/microfont mono/upcase.png", "grid": )" +
                   grid + "}");
    return lit_pixels(drawn(Microfont_mono("font.json"), U"A"));
  };
  // Cells are counted from code 0 and 'A' is 65, so a grid of 9 * 8 = 72 holds it and one of 64
  // does not.
  EXPECT_GT(load_with(R"({"w": 9, "h": 8, "space": 1})"), 0);
  EXPECT_EQ(load_with(R"({"w": 8, "h": 8, "space": 1})"), 0) << "the grid ends before 'A'";
  EXPECT_THROW(load_with(R"({"w": 16, "h": 8})"), kvt::Error);
  EXPECT_THROW(load_with(R"({"w": "16", "h": 8, "space": 1})"), kvt::Error);
  EXPECT_THROW(load_with(R"({"w": 17, "h": 8, "space": 1})"), kvt::Error);
  EXPECT_THROW(load_with(R"({"w": 16, "h": 8, "space": -3e38})"), kvt::Error);
}

// Runs of spaces shrink to one, and a word is followed by a space. The area must be larger than
// the text, not equal: 61 pixels fit in 62 but not in 61, and one line of 16 needs a height of 17.
// A break already in the text adds nothing to the height, so "abc\nd e" passes at 17.
TEST_F(Fonts, TextWrapsAtSpacesAndEndsInDotsWhenTooHigh) {
  // Five cells of the monospace font measure 61 pixels, and a line 16.
  const struct {
    utf32 text;
    Veci area;
    utf32 wrapped;
  } cases[] = {
      {U"  ab   cd ", {62, 99}, U"ab cd "},
      {U"ab cd", {61, 99}, U"ab \ncd "},
      {U"abcdefg a", {62, 99}, U"\nabcdefg \na "},
      {U"abc def ghi", {62, 33}, U"abc \ndef ..."},
      {U"abc", {62, 16}, U"..."},
      {U"abc\nd e", {62, 17}, U"abc\nd e "},
      {U"   ", {62, 16}, U""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(wrap_text(c.text, *graphic::font_mono, c.area), c.wrapped);
}

// Here a line may fill the width exactly, unlike in wrapping: "ab cd" stays whole at 61. A space
// at a break disappears, while a '/' stays at the end of its line. Even at a width of -1 a line
// takes one character, so the work always moves forward.
TEST_F(Fonts, TooWideLinesBreakAfterTheirLastSpaceOrSlashOrWhereTheyAreFull) {
  // In the monospace font n cells measure 12 n + 1 pixels: 61 for five, 49 for four, 37 for three.
  const struct {
    utf32 text;
    int width;
    utf32 broken;
    // Used where a case names no break characters of its own.
    utf32 breaks = U" /";
  } cases[] = {
      {U"ab cd", 61, U"ab cd"},
      {U"ab cd", 60, U"ab\ncd"},
      {U"ab  cd", 60, U"ab\ncd"},
      {U"abcd   ef", 49, U"abcd\nef"},
      {U"ab/cd", 60, U"ab/\ncd"},
      {U"a b/cd", 61, U"a b/\ncd"},
      {U"a/b cd", 61, U"a/b\ncd"},
      {U"abcdefg", 37, U"abc\ndef\ng"},
      {U"abc/def", 37, U"abc\n/de\nf"},
      {U"abcdef\n ab", 37, U"abc\ndef\n ab"},
      {U"ab", 5, U"a\nb"},
      {U"a b", -1, U"a\nb"},
      {U"", 0, U""},
      // Spaces at a break make no line of their own, at the end of a line, at its start or alone.
      {U"ab cd  \nef", 37, U"ab\ncd\nef"},
      {U"   abc", 37, U"abc"},
      {U" abcdef", 37, U"abc\ndef"},
      {U"      ", 37, U""},
      {U"\n\n", 0, U"\n\n"},
      // The later of a space and a '/' breaks the line, unless only a '/' may: then the line keeps its spaces.
      {U"ab/cd ef", 73, U"ab/cd\nef"},
      {U"ab/cd ef", 73, U"ab/\ncd ef", U"/"},
      {U"ab   cd", 37, U"ab \n  c\nd", U"/"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(break_lines(c.text, *graphic::font_mono, c.width, c.breaks), c.broken)
        << utf32_to_8(c.text) << ", " << c.width;
}

TEST_F(Fonts, TheMarginMovesABlockAndNarrowsItOnce) {
  const auto block = [](const Rect& rect, Veci margin) {
    Image image(80, 48);
    draw_text_block(image, U"ab cd", *graphic::font_mono, rect, margin);
    return image;
  };
  // Narrowed once, 66 - 4 = 62 still holds the 61 pixels of text. Narrowed at both sides it would
  // be 58, and the line would break.
  EXPECT_EQ(block({5, 6, 66, 99}, {4, 2}), drawn(*graphic::font_mono, U"ab cd", {9, 8}));
  // A negative margin moves the block up and left but narrows it all the same: 65 - 4 = 61 is not
  // more than the text needs, so it breaks.
  EXPECT_EQ(block({5, 6, 65, 99}, {-4, -2}), drawn(*graphic::font_mono, U"ab\ncd", {1, 4}));
  EXPECT_EQ(lit_pixels(block({5, 6, 4, 99}, {4, 2})), 0);
}
