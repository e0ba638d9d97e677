#include "core/text-input.hpp"

#include <gtest/gtest.h>

TEST(Text_input, InsertsAtTheCursorEvenWhenItHasStrayed) {
  struct Case {
    int cursor;
    utf32 line;
    int cursor_after;
  };
  for (const Case& test : {Case{-3, U"Ёжab", 2}, Case{1, U"aЁжb", 3}, Case{9, U"abЁж", 4}}) {
    kvt::text_input = U"ab";
    kvt::text_input_pos = test.cursor;
    kvt::insert_text_input(U"Ёж");
    EXPECT_EQ(kvt::text_input, test.line);
    EXPECT_EQ(kvt::text_input_pos, test.cursor_after);
  }
}
