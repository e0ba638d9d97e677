/*
 * Checks the line being typed, its cursor and the queue of edits, all shared state in `kvt` that
 * the tests set directly. While the queue is empty, text enters the line at once; behind a waiting
 * key it has to queue too, or it would overtake that key.
 */
#include "core/text-input.hpp"

#include <gtest/gtest.h>

using kvt::Key_change;
using kvt::keycode;
using Kind = kvt::Text_edit::Kind;

TEST(Text_input, InsertsAtTheCursorEvenWhenItHasStrayed) {
  struct Case {
    int cursor;
    utf32 line;
    int cursor_after;
  };
  // A stray cursor is brought to the nearest end, -3 to 0 and 9 to 2, and then moves on by the two
  // letters inserted.
  for (const Case& test : {Case{-3, U"Ёжab", 2}, Case{1, U"aЁжb", 3}, Case{9, U"abЁж", 4}}) {
    kvt::text_input = U"ab";
    kvt::text_input_pos = test.cursor;
    kvt::insert_text_input(U"Ёж");
    EXPECT_EQ(kvt::text_input, test.line);
    EXPECT_EQ(kvt::text_input_pos, test.cursor_after);
  }
}

TEST(Text_input, ThePressesThatEditTheLineWaitInTheOrderTypedAndTheTextBehindThem) {
  kvt::text_input_mode = true;
  kvt::set_text_input(U"ab");
  kvt::type_text(U"c");
  EXPECT_EQ(kvt::text_input, U"abc") << "with nothing waiting, text goes straight in";

  // These four changes leave one edit, for `left`: its repeat and release add none, nor does
  // `shoot`.
  kvt::report_key_change(keycode::left, Key_change::press);
  kvt::report_key_change(keycode::left, Key_change::repeat);
  kvt::report_key_change(keycode::shoot, Key_change::press);
  kvt::report_key_change(keycode::left, Key_change::release);
  // Neighbouring texts merge into one insertion, "de".
  kvt::type_text(U"d");
  kvt::type_text(U"e");
  kvt::clear_typed_text();
  kvt::report_key_change(keycode::enable, Key_change::press);
  EXPECT_EQ(kvt::text_input, U"abc");
  const std::deque<kvt::Text_edit> edits{{Kind::key, U"", keycode::left},
                                         {Kind::insert, U"de", keycode::none},
                                         {Kind::clear, U"", keycode::none},
                                         {Kind::key, U"", keycode::enable}};
  EXPECT_EQ(kvt::text_edits, edits);
  EXPECT_TRUE(is_pressed(keycode::shoot)) << "a key sets its state all the same";

  kvt::text_input_mode = false;
  // Emptied so that anything found below must come from the calls that follow.
  kvt::text_edits.clear();
  kvt::type_text(U"x");
  kvt::clear_typed_text();
  kvt::report_key_change(keycode::enable, Key_change::press);
  EXPECT_EQ(kvt::text_input, U"abc") << "without text entry";
  EXPECT_TRUE(kvt::text_edits.empty());
}
