/*
 * Drives single menu items without a menu around them: a test builds an item, calls its key
 * methods directly, then compares its text and the variable behind it. Number items reach that
 * variable through getter and setter lambdas, so a change made outside the item must show in its
 * next text. The fixture loads the archive and the English locale first, because a switch takes
 * its words from there.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/hooks.hpp"
#include "core/locale.hpp"
#include "core/timing.hpp"
#include "game/menu/item/bool-item.hpp"
#include "game/menu/item/list-item.hpp"
#include "game/menu/item/number-item.hpp"
#include "game/menu/item/preset-item.hpp"
#include "game/menu/item/text-item.hpp"
#include "support/expect.hpp"
#include "support/paths.hpp"

namespace {

class Menu_item_test : public testing::Test {
protected:
  Menu_item_test() {
    open_shipped_archive();
    load_locale("locales/EN.json");
  }
};

TEST_F(Menu_item_test, text_item_acts_on_every_key_and_shows_a_value_when_it_has_one) {
  int runs = 0;
  utf32 value;
  Menu_text_item item(
      U"name", [&] { ++runs; }, [&] { return value; });
  item.enable();
  item.plus();
  item.minus_hold();
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(item.get_text(), U"name");
  // Until now the getter gave an empty string, and then the item shows its name alone, without the
  // dashes.
  value = U"7";
  EXPECT_EQ(item.get_text(), U"name -- 7");

  bool touched = false;
  make_menu_separator(nullptr)->enable();
  make_menu_separator(&touched)->minus();
  EXPECT_TRUE(touched);
}

TEST_F(Menu_item_test, list_asks_for_its_index_once_and_wraps) {
  Str ran;
  int asked = 0;
  const auto choice = [&](char c) { return Menu_list_item::Item{utf32(1, c), {}, [&ran, c] { ran += c; }}; };
  // The first call gives 5, which is past the three choices, and a second call would give 6. The
  // list then stands on c, so plus wraps to a, minus wraps back to c and the next minus reaches b:
  // "acb".
  Menu_list_item list(U"list", {choice('a'), choice('b'), choice('c')}, [&] { return 4 + ++asked; });

  EXPECT_TRUE(has_text(log_of([&] { list.update(0); }), "элемента (5)"));
  list.update(0);
  EXPECT_EQ(list.get_text(), U"list : c");
  list.plus();
  list.minus();
  list.minus();
  EXPECT_EQ(ran, "acb");
  EXPECT_EQ(asked, 1);

  Menu_list_item empty(U"list", {}, [] { return 0; });
  empty.update(0);
  empty.minus();
  EXPECT_EQ(empty.get_text(), U"list : empty");
}

TEST_F(Menu_item_test, switches_and_numbers_show_and_change_the_live_value) {
  bool flag = false;
  const auto toggle = make_switch_item("common.error", "", flag);
  toggle->minus();
  EXPECT_EQ(toggle->get_text(), U"Error : on");

  int whole = -3;
  Menu_int_item int_item(
      U"n", [&] { return whole; }, [&](int value) { whole = value; });
  int_item.minus();
  EXPECT_EQ(int_item.get_text(), U"n : -4");
  // At the top of the int range a further plus must leave the value alone instead of overflowing.
  whole = std::numeric_limits<int>::max();
  int_item.plus();
  EXPECT_EQ(whole, std::numeric_limits<int>::max());

  double fraction = 0.1;
  Menu_double_item double_item(
      U"x", [&] { return fraction; }, [&](double value) { fraction = value; }, 0.05);
  // Enter counts as a plus here: 0.1 + 0.05 + 0.05 shows as 0.200.
  double_item.plus();
  double_item.enable();
  EXPECT_EQ(double_item.get_text(), U"x : 0.200");
}

TEST_F(Menu_item_test, preset_list_applies_each_preset_in_turn) {
  struct Step {
    int monitor_rate, fps;
    bool vsync;
    unsigned frame_skip;
    Light_quality light;
  };
  // One row for each press of plus. The monitor rate is set before the press, as the frame rate
  // follows from it: the low-light preset gives 120 at a rate of 60 but 240 at 144.
  const Step steps[] = {
      {60, 120, false, 3, Light_quality::low},  {60, 75, false, 1, Light_quality::high},
      {60, 60, true, 0, Light_quality::high},   {144, 144, true, 0, Light_quality::high},
      {144, 240, false, 3, Light_quality::low},
  };
  int windows_made = 0;
  // Adds one when buffering is turned on and nothing when it is turned off. It also stores the new
  // state, as the real hook's callers read it from the global.
  kvt::set_double_buffering = [&](bool on) { windows_made += graphic::double_buffering = on; };
  graphic::double_buffering = false;

  const auto presets = get_preset_list();
  for (const Step& step : steps) {
    graphic::monitor_rate = step.monitor_rate;
    presets->plus();
    EXPECT_EQ(graphic::target_fps, step.fps);
    EXPECT_EQ(graphic::vsync, step.vsync);
    EXPECT_EQ(graphic::wait_frame_bak, step.vsync);
    EXPECT_EQ(graphic::frame_skip, step.frame_skip);
    EXPECT_EQ(graphic::light_quality, step.light);
  }
  EXPECT_EQ(windows_made, 1);
  // The hook holds a reference to a local counter, so it must be gone before the test returns.
  kvt::set_double_buffering = nullptr;
}

} // namespace
