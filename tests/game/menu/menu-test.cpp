/*
 * Feeds key states into whole menus, one update step of 1/240 s at a time, and checks which item
 * method runs, where the cursor goes and which pixels are drawn. A spy item records the calls that
 * reach it, while the fixture sets up the engine, the fonts and clean key states. Each step has a
 * fixed order: refresh the any-key flag, update the menu, then end the key step. Drawing tests
 * read the shared canvas or compare it with a picture built by hand.
 */
#include <gtest/gtest.h>

#include "engine/graphic/font/fonts.hpp"
#include "game/menu/advanced-text-menu.hpp"
#include "game/menu/item/table-row-item.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/menu/table-menu.hpp"
#include "game/menu/text-menu.hpp"
#include "support/engine.hpp"
#include "support/expect.hpp"

namespace {

using kvt::keycode;

/// Notes every call that it gets.
struct Spy_item final : Menu_item {
  void enable() override { calls += 'E'; }
  void plus() override { calls += '+'; }
  void plus_hold() override { calls += '>'; }
  void minus() override { calls += '-'; }
  void minus_hold() override { calls += '<'; }
  utf32 get_text() const override { return U"spy"; }
  utf32 get_description() const override { return {}; }

  // One character for each call in the order received, so a test can check both the order and the
  // number of calls.
  Str calls;
};

class Menu_test : public testing::Test {
protected:
  Menu_test() {
    test::init_engine();
    load_fonts();
    // Key states are global, so a key left down by an earlier test would count as held here.
    kvt::key_states = {};
  }

  /// Runs update steps with exactly these keys down.
  static void step(Menu& menu, std::initializer_list<keycode> keys, int count = 1) {
    release_all_keys();
    for (const keycode key : keys)
      key_state(key).pressed = true;
    // The keys are set once before the loop, so a count of 300 means one long hold and not 300
    // taps.
    for (int i = 0; i < count; ++i) {
      refresh_any_key_pressed();
      menu.update(1.0 / 240);
      end_key_step();
    }
  }

  static Menu_items text_items(std::size_t count, const utf32& text) {
    Menu_items items;
    while (items.size() < count)
      items.push_back(std::make_shared<Menu_text_item>(text));
    return items;
  }

  Shared<Spy_item> spy = std::make_shared<Spy_item>();
};

TEST_F(Menu_test, held_keys_repeat_on_their_own_schedules) {
  // Steps on which a held key must act. Left, for instance, acts on step 1, again on step 54
  // (0.225 s) and then every 18 steps, while up and down start again at 60 and go on every 30.
  const std::pair<keycode, std::vector<int>> cases[] = {
      {keycode::enable, {1, 60, 120}},   {keycode::left, {1, 54, 72, 90, 108}}, {keycode::right, {1, 54, 72, 90, 108}},
      {keycode::down, {1, 60, 90, 120}}, {keycode::up, {1, 60, 90, 120}},
  };
  // With a single item the cursor can only wrap onto itself, so up and down are noticed through
  // moved() and leave no letter in the spy.
  Text_menu menu({spy}, {});
  for (const auto& [key, expected] : cases) {
    std::vector<int> acting_steps;
    for (int i = 1; i <= 120; ++i) {
      const auto calls_before = spy->calls.size();
      step(menu, {key});
      if (menu.moved() || spy->calls.size() > calls_before)
        acting_steps.push_back(i);
    }
    EXPECT_EQ(acting_steps, expected) << "key " << static_cast<int>(key);
    // One step with no key down ends the hold, so the next key starts its schedule from step 1.
    step(menu, {});
  }
  EXPECT_EQ(spy->calls, "EEE-<<<<+>>>>");
}

TEST_F(Menu_test, two_held_keys_act_in_order_and_never_repeat) {
  Text_menu menu({spy, text_items(1, U"b")[0]}, {});
  // Left must act before down: in the other order the minus would go to the second item and the
  // spy would stay empty. Left alone would repeat from step 54, so a single "-" after 300 steps
  // shows that the pair does not repeat.
  step(menu, {keycode::down, keycode::left}, 300);
  EXPECT_EQ(spy->calls, "-");
  EXPECT_EQ(menu.get_cur_item_id(), 1u);
}

TEST_F(Menu_test, a_held_key_let_go_and_tapped_before_the_next_step_moves_again) {
  Text_menu menu(text_items(3, U"x"), {});
  // Unlike step(), this leaves the keys alone, so what the menu sees comes from the reported
  // events.
  const auto run_step = [&menu] {
    refresh_any_key_pressed();
    menu.update(1.0 / 240);
    end_key_step();
  };
  report_key(keycode::down, true);
  run_step();
  // All three come in one poll of the events, as when a frame is slow.
  report_key(keycode::down, false);
  report_key(keycode::down, true);
  // The key is up again when the step runs, yet the tap must still move the cursor from 1 to 2.
  report_key(keycode::down, false);
  run_step();
  EXPECT_EQ(menu.get_cur_item_id(), 2u);
  run_step();
  EXPECT_EQ(menu.get_cur_item_id(), 2u) << "the tap lasts for one step";
}

TEST_F(Menu_test, cursor_wraps_and_callbacks_see_the_item_that_is_left) {
  Text_menu menu({std::make_shared<Menu_text_item>(U"A"), std::make_shared<Menu_text_item>(U"B")}, {});
  utf32 seen;
  // The move callback gets the item that the cursor leaves: going up from A wraps to B and reports
  // A.
  menu.set_move_callback([&](Menu_item& item) { seen += U"from " + item.get_text() + U";"; });
  menu.set_select_callback([&](Menu_item& item) { seen += U"chose " + item.get_text() + U";"; });

  step(menu, {keycode::up});
  EXPECT_EQ(menu.build_text(), U"A\nB <");
  // Enter is handled before down, so B is chosen first and left afterwards.
  step(menu, {keycode::enable, keycode::down});
  EXPECT_EQ(menu.build_text(), U"A <\nB");
  EXPECT_EQ(seen, U"from A;chose B;from B;");

  // Ids start at zero, so with two items the id 2 is already out of range. It is logged and the
  // cursor stays where it was.
  EXPECT_TRUE(has_text(log_of([&] { menu.set_cur_item_id(2); }), "menu item id 2 not selected (max 2)"));
  EXPECT_EQ(menu.get_cur_item_id(), 0u);
}

TEST_F(Menu_test, an_action_can_swallow_the_remaining_keys) {
  // The action clears the any-key flag during the update, so the down key pressed in the same step
  // is ignored and the cursor stays on A.
  Text_menu menu({std::make_shared<Menu_text_item>(U"A", [] { kvt::any_key_pressed = false; }), spy}, {});
  step(menu, {keycode::enable, keycode::down});
  EXPECT_EQ(menu.get_cur_item_id(), 0u);
}

TEST_F(Menu_test, empty_menus_ignore_keys_and_still_draw) {
  Text_menu text({}, {});
  Advanced_text_menu advanced(U"title", {});
  Table_menu table(U"title", {}, {{U"column"}}, U"nothing");
  for (Menu* menu : std::initializer_list<Menu*>{&text, &advanced, &table}) {
    step(*menu, {keycode::enable, keycode::up});
    menu->draw(*graphic::canvas);
    EXPECT_FALSE(menu->moved());
  }
  EXPECT_EQ(error_of([&] { table.get_rect(); }), "need impl");
}

TEST_F(Menu_test, text_menu_boxes_its_text) {
  const Text_menu menu({spy}, {20.7, 30},
                       {.draw_box = true, .fill_colour = 50, .fill_blend = blend_past, .frame_blend = blend_past});
  // The box reaches 9 pixels past the text on each side, and the fraction is dropped: 20.7 - 9
  // gives 11, and 30 - 9 gives 21.
  const Recti box{11, 21, graphic::font->text_width(U"spy <") + 18, 16 + 18};
  EXPECT_EQ(menu.get_rect(), box);

  Image& canvas = *graphic::canvas;
  menu.draw(canvas);
  // Just outside the box the canvas is untouched, the last corner pixel belongs to the frame, and
  // one pixel further in the fill begins, so the frame is one pixel thick.
  EXPECT_EQ(canvas(box.x - 1, box.y), 0);
  EXPECT_EQ(canvas(box.x + box.w - 1, box.y + box.h - 1), 255);
  EXPECT_EQ(canvas(box.x + 1, box.y + 1), 50);

  graphic::font_mono.reset();
  EXPECT_EQ(error_of([&] { Text_menu({spy}, {}, {.mono_font = true}); }), "empty font");
}

TEST_F(Menu_test, long_list_scrolls_until_its_last_line_shows) {
  Menu_items items = text_items(9, U"");
  items.push_back(std::make_shared<Menu_text_item>(U"last"));
  Advanced_text_menu menu(U"", items, {0, 0, 200, 125}, {.no_description = true});
  menu.set_cur_item_id(9);
  // One second of steps without keys gives the scrolling time to come to rest.
  step(menu, {}, 240);
  menu.draw(*graphic::canvas);

  // Ten lines of 18 pixels in a view of 100 stop at a scroll of 98.
  Image expected(graphic::canvas->width(), graphic::canvas->height());
  // An empty menu supplies the frame, and the one visible text is drawn over it by hand. The other
  // nine lines are blank, so whole pictures can be compared. The text lands at y = 25 + 162 + 11 -
  // 98 = 100.
  Advanced_text_menu(U"", {}, {0, 0, 200, 125}, {.no_description = true}).draw(expected);
  graphic::font->draw(expected, {14, 25 + 9 * 18 + 11 - 98}, U"last <");
  EXPECT_TRUE(*graphic::canvas == expected);
}

TEST_F(Menu_test, table_keeps_six_rows_above_the_cursor) {
  Menu_items rows;
  while (rows.size() < 30)
    rows.push_back(std::make_shared<Menu_item_table_row>(nullptr, std::vector<Menu_item::Text_getter>{}));
  Table_menu table(U"", rows, {{U"", 100}, {U""}});

  // Pairs of cursor and the screen row where it must show. Row 3 needs no scrolling, while row 10
  // is drawn in place 6, with six rows above it.
  for (const auto& [cursor, screen_row] : {std::pair{3, 3}, {10, 6}}) {
    table.set_cur_item_id(cursor);
    table.draw(*graphic::canvas);
    // Samples the middle of each 24-pixel row at the left edge, the end of the first column and
    // the right edge. The highlight must span the full width of the cursor's row and touch no
    // other: row 6 is read at y = 52 + 144 + 12 = 208.
    for (int row = 0; row < 13; ++row)
      for (const int x : {0, 99, 511})
        EXPECT_EQ((*graphic::canvas)(x, 52 + 24 * row + 12) > 111, row == screen_row) << x << ", row " << row;
  }
  EXPECT_THROW(Table_menu(U"", {spy}, {}), kvt::Error);
}

} // namespace
