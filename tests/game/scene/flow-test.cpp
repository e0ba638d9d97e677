// The ways from scene to scene, walked with the keys.

#include <gtest/gtest.h>

#include <set>

#include "core/game-settings.hpp"
#include "core/graphic-settings.hpp"
#include "core/locale.hpp"
#include "core/resources.hpp"
#include "core/text-input.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/sound/sound-helper.hpp"
#include "game/bgp/registry.hpp"
#include "game/scene/glass-hit-sfx.hpp"
#include "game/scene/scene-bgp-select.hpp"
#include "game/scene/scene-gameover.hpp"
#include "game/scene/scene-gamma.hpp"
#include "game/scene/scene-loading.hpp"
#include "game/scene/scene-locale.hpp"
#include "game/scene/scene-main-menu.hpp"
#include "game/scene/scene-mgr.hpp"
#include "game/scene/scene-msgbox-enter.hpp"
#include "game/scene/scene-nickname.hpp"
#include "game/scene/scene-options.hpp"
#include "support/expect.hpp"
#include "support/game/headless-game.hpp"
#include "support/game/sound-recorder.hpp"
#include "util/veci.hpp"

namespace {

using kvt::keycode;

// Starts each test in the main menu of a game without a window and moves on by key presses. Rows
// are chosen by their distance from the cursor, so a new row in a menu shifts the numbers used
// below.
class Flow_test : public testing::Test {
protected:
  template <class Scene_type, class... Args>
  void open(Args... args) {
    kvt::scene_mgr.add(std::make_shared<Scene_type>(args...));
    // The scene manager takes the new scene in during a step, so without this one a test would
    // still look at the old scene.
    game.step();
  }

  template <class Scene_type = Menu_scene>
  static const Menu& menu() {
    // The cast to a reference throws if another kind of scene is current, so a wrong turn fails
    // the test at once.
    return dynamic_cast<const Scene_type&>(*kvt::scene_mgr.get_current()).menu();
  }

  /// Moves the cursor down by `rows` and presses enter.
  void choose(int rows) {
    // Counts from where the cursor stands and not from the top. With 0 rows only enter is pressed.
    game.press(keycode::down, rows);
    game.press(keycode::enable);
  }

  void finish_loading() {
    ASSERT_EQ(game.scene_name(), "loading");
    // The loading screen does its work only after it has been drawn, so steps alone would never
    // get past it.
    game.draw();
    game.step(2);
    ASSERT_EQ(game.scene_name(), "game");
  }

  void start_game() {
    // Without this the first choice would lead to the tutorial. The two presses of enter then go
    // through the main menu and the difficulty menu.
    need_tutorial = false;
    choose(0);
    choose(0);
    finish_loading();
  }

  Headless_game game;
  // Members are built in the order declared, so the recorder is installed after the game has been
  // set up.
  Sound_recorder& sounds = Sound_recorder::install();
};

TEST_F(Flow_test, main_menu_plays_its_sounds_and_exit_ends_the_game) {
  // Up from the first row wraps to the last, which is the exit. The two sounds are the cursor's
  // move and the closing.
  game.press(keycode::up);
  game.press(keycode::enable);
  ASSERT_EQ(sounds.played.size(), 2u);
  EXPECT_TRUE(has_text(sounds.played[0].name, "sfx/UI/Tesvar guitar/"));
  EXPECT_EQ(sounds.played[0].amplify, 0.3f);
  EXPECT_EQ(sounds.played[1].name, "sfx/UI/close.flac");
  EXPECT_FALSE(game.is_running());
}

TEST_F(Flow_test, background_changes_by_timer_or_key_only_in_random_mode) {
  // Puts in a name that no background has and tells whether the action replaced it. This also
  // notices a change that happens to pick the same background again.
  const auto switches = [](const auto& action) {
    menu_bgp = "unchanged";
    action();
    return menu_bgp != "unchanged";
  };
  EXPECT_FALSE(switches([&] { game.run_for(49, 0); }));
  EXPECT_TRUE(switches([&] { game.press(keycode::next_bgp); }));
  // The key has restarted the timer: 49 more seconds change nothing, though 98 have passed in all.
  // The next 2 seconds cross the limit between 49 and 51.
  EXPECT_FALSE(switches([&] { game.run_for(49, 0); }));
  EXPECT_TRUE(switches([&] { game.run_for(2, 0); }));

  autoswith_bgp = false;
  EXPECT_FALSE(switches([&] {
    game.press(keycode::next_bgp);
    game.run_for(51, 0);
  }));
  // The third row turns the random mode back on and changes the background at once.
  EXPECT_TRUE(switches([&] { choose(2); }));
  EXPECT_TRUE(autoswith_bgp);
}

TEST_F(Flow_test, a_chosen_language_shows_in_the_menu_below) {
  choose(1);
  ASSERT_EQ(game.scene_name(), "locale select");
  choose(1);
  EXPECT_EQ(kvt::locale_path, kvt::default_locale_path);
  // The main menu was open below all the time, so it must take its texts anew when the language
  // changes.
  EXPECT_EQ(menu<Scene_main_menu>().get_cur_item()->get_text(), U"Играть");
}

TEST_F(Flow_test, broken_translations_are_left_out_or_refused) {
  const Str folder = game.install().path() + "resources/locales/";
  // The name is a number, so this file cannot be listed. The next one has a proper heading and is
  // listed, but its entry "number" is no string, so it fails when it is loaded.
  write_text(folder + "nameless.json", R"({"info": {"name": 1, "author": "a"}})");
  write_text(folder + "refused.json", R"({"info": {"name": "n", "author": "a"}, "number": 1})");
  // Set aside so that the scene lists the loose files, then put back for the shipped texts. Of the
  // two files written here one is left out, which leaves a single row.
  auto archive = std::move(kvt::archive);
  EXPECT_TRUE(has_text(log_of([&] { open<Scene_locale_select>(); }), "локализации в \"locales/nameless.json\""));
  kvt::archive = std::move(archive);
  ASSERT_EQ(menu().get_items().size(), 1u);

  EXPECT_TRUE(has_text(log_of([&] { choose(0); }), "refused.json"));
  EXPECT_EQ(game.scene_name(), "main menu");
  // After a refused file both the path and the texts of the old language must remain, not a
  // mixture of the two.
  EXPECT_EQ(kvt::locale_path, "locales/EN.json");
  EXPECT_EQ(get_locale_str("common.back"), U"Back");
}

TEST_F(Flow_test, nickname_is_edited_at_the_cursor_and_kept_only_by_enter) {
  kvt::nickname = U"a";
  open<Scene_nickname>();
  game.type(U"bcd");
  game.press(keycode::left, 3);
  // The text was "abcd". The two deletes take a and b, and the five moves to the right stop at the
  // end, so the last letter goes after "cd".
  game.press(keycode::text_delete, 2);
  game.press(keycode::right, 5);
  game.type(U"я");
  game.press(keycode::enable);
  EXPECT_EQ(kvt::nickname, U"cdя");
  EXPECT_FALSE(kvt::text_input_mode);

  open<Scene_nickname>();
  game.type(U"0123456");
  game.hold(keycode::text_delete);
  // Three letters and seven digits make 10. The first step deletes one, and the key does not
  // repeat within 119 steps. Seven steps later two more are gone.
  game.step(119);
  EXPECT_EQ(kvt::text_input.size(), 9u);
  game.step(7);
  EXPECT_EQ(kvt::text_input.size(), 7u);
  // Escape drops the edited line, so the name from the first part of the test stays.
  game.press(keycode::escape);
  EXPECT_EQ(kvt::nickname, U"cdя");
  EXPECT_EQ(game.scene_name(), "main menu");

  // Keys that come between two steps act in the order typed.
  open<Scene_nickname>();
  // Typed at the end of the name: x goes in, backspace removes it, the arrow steps back over the
  // last letter, and the exclamation mark lands before it. The newline confirms.
  game.type_in_one_poll(U"x\b←!\n");
  game.step();
  EXPECT_EQ(kvt::nickname, U"cd!я");
}

TEST_F(Flow_test, nickname_under_another_scene_keeps_text_entry_and_its_text) {
  kvt::nickname = U"Ada";
  open<Scene_nickname>();
  open<Scene_locale_select>();
  game.press(keycode::console);
  EXPECT_EQ(game.scene_name(), "locale select") << "no console may take the line from under the name";
  // Letters still go to the name's line while another scene is on top, but delete, left and enter
  // belong to the top scene. Enter therefore closes the language menu and does not confirm the
  // name.
  game.type(U"m");
  game.press(keycode::text_delete);
  game.press(keycode::left);
  game.press(keycode::enable);
  ASSERT_EQ(game.scene_name(), "nickname");
  EXPECT_EQ(kvt::text_input, U"Adam") << "what was typed stays, but the keys and the Enter were the language's";
  game.type_in_one_poll(U"!\n");
  game.step();
  EXPECT_EQ(kvt::nickname, U"Adam!");
  // The name is stored in the step that reads the enter, and one more step is needed before the
  // scene below is current.
  game.step();
  EXPECT_EQ(game.scene_name(), "main menu");
}

TEST_F(Flow_test, tutorial_comes_first_until_a_normal_game_has_been_started) {
  // Set to something else first, to show that opening the difficulty menu for a newcomer puts it
  // back to normal.
  kvt::difficulty = Difficulty::hardcore;
  choose(0);
  EXPECT_EQ(kvt::difficulty, Difficulty::normal);
  EXPECT_EQ(menu().get_cur_item()->get_text(), get_locale_str("difficulty_select.start_tutorial"));
  // The row below the tutorial starts a normal game, and that alone is enough to stop offering the
  // tutorial first.
  choose(1);
  finish_loading();
  EXPECT_FALSE(need_tutorial);
}

TEST_F(Flow_test, loading_runs_its_action_once_after_a_frame_and_then_leaves) {
  int runs = 0;
  open<Scene_loading>([&] { ++runs; });
  // Without a drawn frame the action must wait however many steps go by, or the player would not
  // see the loading screen before the game stalls.
  game.step(20);
  EXPECT_EQ(runs, 0);
  game.draw();
  // A second frame must not run the action a second time.
  game.draw();
  // The scene stays for twelve steps after the frame and leaves on the thirteenth.
  game.step(1 + 11);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(game.scene_name(), "loading");
  game.step();
  EXPECT_EQ(game.scene_name(), "main menu");
}

TEST_F(Flow_test, pause_holds_the_sounds_and_leads_back_or_to_the_main_menu) {
  start_game();
  game.press(keycode::escape);
  EXPECT_TRUE(sounds.paused);
  // Takes a screenshot and leaves the pause open, so the escape that follows is what returns to
  // the game.
  choose(2);
  EXPECT_EQ(game.screenshot_count(), 1);
  game.press(keycode::escape);
  EXPECT_EQ(game.scene_name(), "game");
  EXPECT_FALSE(sounds.paused);

  game.press(keycode::escape);
  choose(4);
  EXPECT_EQ(game.scene_name(), "main menu");
}

TEST_F(Flow_test, game_over_restarts_at_the_same_depth_and_difficulty) {
  start_game();
  open<Scene_gameover>();
  EXPECT_TRUE(sounds.played.empty());
  EXPECT_EQ(menu().get_items().size(), 29u);
  // Escape must not close this menu, since the choice that follows still has to reach the loading
  // screen.
  game.press(keycode::escape);
  kvt::difficulty = Difficulty::easy;
  choose(0);
  finish_loading();

  rnd_pal_after_death = true;
  // No real file has this name, so any other value afterwards shows that a palette was picked.
  graphic::palette_file = "unchanged";
  open<Scene_gameover>();
  EXPECT_NE(graphic::palette_file, "unchanged");
  EXPECT_EQ(menu().get_items().size(), 3u);
  // The way to the main menu must still work after a retry, when the game over scene lies on a
  // game that was started from another one.
  choose(2);
  EXPECT_EQ(game.scene_name(), "main menu");
}

TEST_F(Flow_test, gamma_scene_borrows_the_window_mode_and_the_palette) {
  const Str amber = "graphic/images/palettes/amber.png";
  graphic::fullscreen = true;
  graphic::palette_file = amber;
  open<Scene_gamma>();
  // The scene goes to a window and the default palette while it is open, and has to remember both
  // old values for its end.
  EXPECT_FALSE(graphic::fullscreen);
  EXPECT_EQ(graphic::palette_file, graphic::default_palette_file);
  game.press(keycode::right);
  EXPECT_DOUBLE_EQ(graphic::gamma, 1.005);

  // The second row gives up the change: gamma returns from 1.005 to 1.0, and the window mode and
  // the palette come back as well.
  choose(1);
  EXPECT_EQ(game.scene_name(), "main menu");
  EXPECT_EQ(graphic::gamma, 1.0);
  EXPECT_TRUE(graphic::fullscreen);
  EXPECT_EQ(graphic::palette_file, amber);
}

TEST_F(Flow_test, gamma_picture_stands_as_it_is_near_the_right_edge) {
  // So wide that it lies over the rows of the menu, which must not show through.
  constexpr Veci size{480, 40};
  // The left edge is 512 - 480 - 15 = 17, so the picture covers columns 17 to 496 and rows 60 to
  // 99.
  constexpr Veci corner{512 - size.x - 15, 60};
  constexpr Pal8 grey = 100;
  // Stored under the picture's own name before the scene opens. The grey is flat and fully opaque,
  // so any other value inside the area means that something shows through.
  sprite_store.push("graphic/images/misc/gamma test.png",
                    std::make_shared<Sprite>(Image(size.x, size.y, grey), Image(size.x, size.y, mask_opaque)));
  open<Scene_gamma>();
  const Image& canvas = game.draw();
  for (int y = corner.y; y < corner.y + size.y; ++y)
    for (int x = corner.x; x < corner.x + size.x; ++x)
      ASSERT_EQ(canvas(x, y), grey) << x << ", " << y;
  // The pixels just left of the picture and just above it differ, so it starts exactly at this
  // corner.
  EXPECT_NE(canvas(corner.x - 1, corner.y), grey);
  EXPECT_NE(canvas(corner.x, corner.y - 1), grey);
}

TEST_F(Flow_test, background_choice_previews_hides_and_closes_only_itself) {
  const Strs patterns = bgp::get_list();
  menu_bgp = patterns[1];
  open<Scene_options>();
  open<Scene_bgp_select>();
  // From the second pattern up leads to the first and turns the random mode off. The row above
  // that is the random mode itself, and one more up wraps to the end of the list, where enter
  // leaves.
  game.press(keycode::up);
  EXPECT_EQ(menu_bgp, patterns[0]);
  EXPECT_FALSE(autoswith_bgp);
  game.press(keycode::up);
  EXPECT_TRUE(autoswith_bgp);
  game.press(keycode::up);
  EXPECT_EQ(game.scene_name(), "BGP select");
  game.press(keycode::enable);
  EXPECT_EQ(game.scene_name(), "options");

  menu_bgp = "Simple_color";
  open<Scene_bgp_select>();
  // The chosen background is one flat colour, so a pixel that differs from its neighbour at x = 10
  // must belong to the menu.
  const auto menu_shows = [&] {
    const Image& canvas = game.draw();
    return canvas(15, 100) != canvas(10, 100) || canvas(17, 100) != canvas(10, 100);
  };
  // The menu is still there after 5.9 s and hidden after 6.1 s without a key. The shoot key then
  // brings it back.
  game.run_for(5.9, 0);
  EXPECT_TRUE(menu_shows());
  game.run_for(0.2, 0);
  EXPECT_FALSE(menu_shows());
  game.press(keycode::shoot);
  EXPECT_TRUE(menu_shows());
}

TEST_F(Flow_test, message_box_closes_by_a_fresh_key_or_its_timeout_and_suspends_replays) {
  int closed = 0;
  // Escape is down before the box opens. Such a key must not close it, or the message would vanish
  // unread.
  game.hold(keycode::escape);
  game.step();
  open<Scene_msgbox_enter>(
      U"text", U"title", [&] { ++closed; }, 0);
  // A timeout of 0 means no timeout, so the box is still open after 30 s, with replays switched
  // off.
  game.run_for(30, 0);
  EXPECT_FALSE(enable_replay);
  EXPECT_EQ(closed, 0);
  game.press(keycode::enable);
  EXPECT_TRUE(enable_replay);

  open<Scene_msgbox_enter>(
      U"text", U"title", [&] { ++closed; }, 15);
  // Counts on from the first box, which enter closed: still 1 at 14.9 s and 2 at 15.1 s.
  game.run_for(14.9, 0);
  EXPECT_EQ(closed, 1);
  game.run_for(0.2, 0);
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(game.scene_name(), "main menu");
}

TEST_F(Flow_test, glass_hit_sounds_where_the_ball_is) {
  play_glass_hit_sfx({512, 384});
  ASSERT_EQ(sounds.played.size(), 1u);
  // Screen pixels become sound units at one scale for both axes: 512 to 6 and 384 to 4.5, about
  // 85.3 pixels to a unit.
  EXPECT_EQ(sounds.played[0].position, (Vec3{6, 4.5, 0}));
  EXPECT_TRUE(has_text(sounds.played[0].name, "sfx/hit/glass/"));
}

TEST_F(Flow_test, the_cursor_and_the_ball_pick_among_all_their_sounds_and_each_is_shipped) {
  // Gathers the different names heard in 200 runs. With 11 equally likely sounds, the chance of
  // missing a given one is about 5 in a billion, so the sets can be compared exactly.
  const auto names_played = [&](const std::function<void()>& action) {
    sounds.played.clear();
    for (int i = 0; i < 200; ++i)
      action();
    std::set<Str> names;
    for (const auto& sound : sounds.played)
      names.insert(sound.name);
    return names;
  };
  const auto numbered = [](const Str& folder, int count) {
    std::set<Str> names;
    for (int number = 1; number <= count; ++number)
      names.insert(fmt::format("{}{}.flac", folder, number));
    return names;
  };
  // Both actions have the same std::function type, because the loop at the end puts them into one
  // list and two lambdas would not fit there.
  const std::function<void()> move_cursor = [&] { game.press(keycode::down); };
  const std::function<void()> hit_glass = [] { play_glass_hit_sfx({100, 100}); };
  EXPECT_EQ(names_played(move_cursor), numbered("sfx/UI/Tesvar guitar/", 11));
  EXPECT_EQ(names_played(hit_glass), numbered("sfx/hit/glass/", 4));

  // The real manager, unlike the silent one, throws for a name that it does not hold.
  load_sounds();
  for (const auto& action : {move_cursor, hit_glass})
    for (int i = 0; i < 200; ++i) {
      ASSERT_NO_THROW(action());
      // Clears the sounds on every fiftieth run, so that those still playing do not pile up in the
      // real manager.
      if (i % 50 == 0)
        kvt::sound_mgr->remove_all();
    }
}

} // namespace
