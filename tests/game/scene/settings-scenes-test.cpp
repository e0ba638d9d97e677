// The graphics, palette, key and HUD settings, and the developer's two scenes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ranges>

#include "core/game-settings.hpp"
#include "core/hooks.hpp"
#include "core/paths.hpp"
#include "core/timing.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/font/text-block.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "game/hud/hud-hex.hpp"
#include "game/scene/glass-ball.hpp"
#include "game/scene/scene-debug.hpp"
#include "game/scene/scene-dummy.hpp"
#include "game/scene/scene-epge.hpp"
#include "game/scene/scene-hud-select.hpp"
#include "game/scene/scene-input.hpp"
#include "game/scene/scene-palette-select.hpp"
#include "game/util/message-mgr.hpp"
#include "game/util/test-card.hpp"
#include "settings/settings.hpp"
#include "support/game/menu-walker.hpp"
#include "support/game/running-game.hpp"
#include "support/game/sound-recorder.hpp"
#include "util/unicode.hpp"
#include "util/veci.hpp"

namespace {

using kvt::keycode;

// Rows are chosen by a part of their text, such as "Advanced" for "Advanced settings". A text that
// includes a value, such as "Vertical sync : off", fits the row only while it shows that value.
class Settings_scenes_test : public testing::Test {
protected:
  // The advanced menu is reached through its row in Scene_graphic, so its "Back" row returns
  // there.
  void open_detailed_menu() {
    game.open<Scene_graphic>();
    game.choose("Advanced");
  }

  Menu_walker game;
};

TEST_F(Settings_scenes_test, the_options_lead_to_every_settings_scene_and_escape_leads_back) {
  // Remembers the scene it starts from, so the same check serves the options and the graphics
  // menus below them.
  const auto visit = [&](Str_view row, Str_view scene) {
    const Str from = game.scene_name();
    game.choose(row);
    EXPECT_EQ(game.scene_name(), scene);
    game.press(keycode::escape);
    EXPECT_EQ(game.scene_name(), from);
  };
  // Two presses wrap from the first row to the last and on to "Options".
  game.press(keycode::up, 2);
  game.press(keycode::enable);
  visit("Controls", "input");
  visit("HUD", "HUD select");
  game.choose("Graphics");
  visit("Choose a palette", "palette select");
  visit("Post-effects", "EPGE");
  game.choose("Advanced");
  visit("Gamma", "gamma");
}

TEST_F(Settings_scenes_test, each_graphics_row_changes_its_own_setting_and_no_other) {
  const std::pair<Str, Str> row_and_setting[] = {
      {"Show frame rate", "/graphic/show_fps"},
      {"Border", "/graphic/draw_border"},
      {"Mouse pointer", "/graphic/show_mouse_cursour"},
      {"Full screen", "/graphic/fullscren"},
      {"Scaling", "/graphic/resize_mode"},
      {"Frame limit", "/graphic/sync/target_fps"},
      {"Unlimited", "/graphic/sync/disable_frame_limit"},
      {"Even frame pacing", "/graphic/sync/wait_frame"},
      {"Reduce CPU use", "/graphic/sync/cpu_safe"},
      {"Skip frames only", "/graphic/auto_frame_skip"},
      {"Frame skip", "/graphic/frame_skip"},
      {"Blinking", "/graphic/blink_particles"},
      {"Menu blur", "/graphic/blur_mode"},
      {"Motion blur", "/graphic/motion_blur_mode"},
      {"Trail spacing", "/graphic/motion_blur_quality_mul"},
      {"Lights", "/graphic/light_quality"},
      {"Heat haze", "/graphic/heat_distort_mode"},
      {"Smooth motion", "/graphic/enable_motion_interp"},
  };
  open_detailed_menu();
  // The file must hold the current settings before the first comparison, or that diff could also
  // list settings the save merely adds.
  save_config();
  for (const auto& [row, setting] : row_and_setting) {
    // Changes pile up from row to row, so each row is compared with the file as the row before it
    // left it.
    const json before = game.saved("");
    game.choose(row, keycode::right);
    save_config();
    // The diff holds one entry for each changed place, so a single entry means that no other
    // setting moved. The size is asserted because an empty list has no first entry to read.
    const json changes = json::diff(before, game.saved(""));
    ASSERT_EQ(changes.size(), 1u) << row << changes;
    EXPECT_EQ(changes[0]["path"], setting);
  }
}

TEST_F(Settings_scenes_test, numbers_stop_at_their_limits_and_the_frame_limit_gives_way_to_vsync) {
  open_detailed_menu();
  const std::tuple<Str, Str, Str> limits[] = {
      {"Frame limit : ", "10", "3000"}, {"Frame skip : ", "0", "30"}, {"Trail spacing : ", "0.500", "8.000"}};
  for (const auto& [row, min, max] : limits) {
    game.choose(row, keycode::left, 40);
    EXPECT_EQ(game.cur_row(), row + min);
    // At 10 a press, as in the step from 60 to 70 below, going from 10 to 3000 takes 299 presses.
    // With 310 the row is pushed past its end and must stop there, not wrap round.
    game.choose(row, keycode::right, 310);
    EXPECT_EQ(game.cur_row(), row + max);
  }

  // Turning sync on brings the limit down from 3000 to 60, the value the next line looks for. One
  // press to the right then makes it 70 and switches sync off again.
  game.choose("Vertical sync");
  game.choose("Frame limit : 60", keycode::right);
  EXPECT_EQ(graphic::target_fps, 70);
  EXPECT_FALSE(graphic::vsync);
  // Sync goes on once more, so that "Unlimited" has something to switch off.
  game.choose("Vertical sync : off");
  game.choose("Unlimited");
  EXPECT_FALSE(graphic::vsync);
}

TEST_F(Settings_scenes_test, frame_pacing_can_be_turned_off_while_lag_suspends_it) {
  open_detailed_menu();
  // The row must still say "on" here, so it has to show the player's choice in wait_frame_bak and
  // not the suspended wait_frame. Choosing it clears that copy, so pacing does not come back by
  // itself.
  graphic::wait_frame = false;
  game.choose("Even frame pacing : on");
  EXPECT_FALSE(graphic::wait_frame_bak);
}

TEST_F(Settings_scenes_test, graphics_menus_keep_their_cursors_and_only_leaving_saves) {
  // The recorder goes in before the menu opens, since the first sound checked is the one played on
  // opening.
  const Sound_recorder& sounds = Sound_recorder::install();
  open_detailed_menu();
  EXPECT_EQ(sounds.played.front().name, "sfx/UI/select 2.flac");
  EXPECT_EQ(sounds.played.back().name, "sfx/UI/close.flac");
  game.choose("Back");
  EXPECT_EQ(game.cur_row(), "Advanced settings");

  // The first choice brings the row to "default" and the second moves on from there. Both change
  // values in memory alone: the file still has no frame limit, which reads as null, until "Exit"
  // writes 120.
  game.choose("Preset");
  game.choose("Preset : default");
  EXPECT_EQ(game.saved("/graphic/sync/target_fps"), json());
  game.choose("Exit");
  EXPECT_EQ(game.scene_name(), "main menu");
  EXPECT_EQ(game.saved("/graphic/sync/target_fps"), 120);
}

TEST_F(Settings_scenes_test, reset_undoes_the_flicker_mode_and_remakes_only_a_single_buffered_window) {
  int windows_made = 0;
  // Counts the windows instead of making them. It must still store the flag, because the reset
  // decides by the current buffering mode whether a new window is needed.
  kvt::set_double_buffering = [&](bool enable) {
    ++windows_made;
    graphic::double_buffering = enable;
  };
  // Gives the reset a default to return to that differs from the full mode set by "Flicker"; it is
  // saved as 2 below.
  graphic::default_resize_mode = Resize_mode::y_only;
  graphic::gamma = 2;
  open_detailed_menu();
  for (const char* row : {"Show frame rate", "Full screen", "Double buffering", "Flicker"})
    game.choose(row);
  // "Flicker" changes the palette, the resize mode and the frame limit in one go, so the reset has
  // to undo settings whose own rows were never touched.
  EXPECT_EQ(graphic::palette_file, "graphic/images/palettes/zebura.png");
  EXPECT_EQ(graphic::resize_mode, Resize_mode::full);
  EXPECT_TRUE(graphic::disable_frame_limit);

  game.choose("Reset");
  EXPECT_EQ(game.scene_name(), "main menu");
  // One window came from switching double buffering off, the other from the reset switching it on
  // again.
  EXPECT_EQ(windows_made, 2);
  // The keys are paths into the saved file, so one loop can look up each value.
  const json expected{{"/graphic/palette", graphic::default_palette_file},
                      {"/graphic/resize_mode", 2},
                      {"/graphic/gamma", 1.0},
                      {"/graphic/show_fps", false},
                      {"/graphic/fullscren", true},
                      {"/graphic/sync/disable_frame_limit", false},
                      {"/graphic/sync/vsync", true}};
  for (const auto& setting : expected.items())
    EXPECT_EQ(game.saved(setting.key()), setting.value()) << setting.key();

  game.open<Scene_graphic>();
  // The window is double buffered by now, so this reset must leave the count at two.
  game.choose("Reset");
  EXPECT_EQ(windows_made, 2);
}

TEST_F(Settings_scenes_test, settings_that_cannot_be_saved_bring_a_message_and_the_game_goes_on) {
  // A file in place of the folder stops even root.
  const Str folder = game.install().path() + "build/configs";
  std::filesystem::remove_all(folder);
  write_text(folder, "");
  game.open<Scene_graphic>();
  // Leaving saves, and the failed write must end in a message box, not in an exception that stops
  // the game.
  game.press(keycode::escape);
  EXPECT_EQ(game.scene_name(), "msgbox enter");
}

/// The top left corners at which `picture` shows in `frame`, pixel for pixel.
std::vector<Veci> places_of(const Image& picture, const Image& frame) {
  // The first lit pixel serves as an anchor, so a full comparison is made only where that one
  // pixel fits. In a picture 10 wide, index 23 gives the anchor (3, 2). The picture needs at least
  // one lit pixel, or the anchor would lie below its last row.
  const auto lit = std::ranges::find_if(picture.pixels(), [](Pal8 pixel) { return pixel != pal8::black; });
  const auto first_lit = static_cast<int>(lit - picture.pixels().begin());
  const Veci anchor{first_lit % picture.width(), first_lit / picture.width()};
  const auto shows_at = [&](Veci corner) {
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (frame(corner.x + x, corner.y + y) != picture(x, y))
          return false;
    return true;
  };
  std::vector<Veci> places;
  for (int y = anchor.y; y <= frame.height() - picture.height() + anchor.y; ++y)
    for (int x = anchor.x; x <= frame.width() - picture.width() + anchor.x; ++x)
      if (frame(x, y) == picture(anchor.x, anchor.y) && shows_at({x - anchor.x, y - anchor.y}))
        places.push_back({x - anchor.x, y - anchor.y});
  return places;
}

/// The notice's lines: its words, then the quoted path, which a line break may cut anywhere.
struct Notice_lines {
  utf32 lead;
  utf32 path;
  Strs lines;
};

// Joins the lines after the first without a separator, so a path cut into several lines can be
// compared whole. A character lost or added at a break would show up as a difference.
Notice_lines notice_lines(const utf32& text) {
  Notice_lines notice;
  for (const auto& line : std::views::split(text, U'\n')) {
    const utf32 part(line.begin(), line.end());
    // The line must be stored before the size is tested, as a size of one marks the first line.
    notice.lines.push_back(utf32_to_8(part));
    (notice.lines.size() == 1 ? notice.lead : notice.path) += part;
  }
  return notice;
}

// Gives null unless there is exactly one message, so a missing notice and a doubled one both fail
// the caller's check. The pointer leads into the manager's list and must not be used after
// clear().
const Message* the_notice() {
  const auto& messages = kvt::message_mgr->messages();
  return messages.size() == 1 ? &messages.front() : nullptr;
}

TEST_F(Settings_scenes_test, after_a_refused_reload_each_way_out_that_saves_shows_a_notice_that_covers_no_row) {
  const Str path = kvt::cur_dir + kvt::config_file_name;
  // Each screen that saves, as the options reach it, and the row that leaves it, or escape.
  const std::pair<Strs, const char*> ways_out[] = {
      {{"Graphics"}, "escape"},
      {{"Graphics"}, "Exit"},
      {{"Graphics"}, "Reset"},
      {{"Controls"}, "Save and exit"},
      {{"Controls"}, "Reset"},
      {{"Graphics", "Post-effects"}, "escape"},
      {{"Graphics", "Post-effects"}, "Exit"},
  };
  const auto leave = [&](const auto& way_out) {
    // The main menu's "Options" is the last row but one.
    game.press(keycode::up, 2);
    game.press(keycode::enable);
    for (const Str& row : way_out.first)
      game.choose(row);
    if (way_out.second == Str_view("escape"))
      game.press(keycode::escape);
    else
      game.choose(way_out.second);
    // The label names the scene reached, as some ways out end in the main menu and others one
    // screen up.
    return way_out.first.back() + ", " + way_out.second + " (to " + game.scene_name() + ")";
  };
  const auto back_to_main_menu = [&] {
    while (game.scene_name() != "main menu")
      game.press(keycode::escape);
    // Clearing comes last because leaving a screen on the way back may save again and raise
    // another notice.
    kvt::message_mgr->clear();
  };
  const Str readable = read_text(path);
  // This is valid JSON, but a number stands where the graphics settings belong, so parsing
  // succeeds and loading still fails.
  const Str broken = R"({"game": {"hud": "hex"}, "graphic": 7})";
  write_text(path, broken);
  EXPECT_THROW(load_config(), kvt::Error);
  for (const auto& way_out_row : ways_out) {
    const Str way_out = leave(way_out_row);
    SCOPED_TRACE(way_out);
    // The refusal lasts over every round of the loop: no way out may overwrite the text that could
    // not be read.
    EXPECT_EQ(read_text(path), broken);
    const Message* notice = the_notice();
    ASSERT_TRUE(notice && notice->on_band);
    const Notice_lines lines = notice_lines(notice->text);
    EXPECT_EQ(lines.lead, U"Settings not saved: this file could not be read");
    EXPECT_EQ(lines.path, U'"' + utf8_to_32(path) + U'"');
    for (const Str& line : lines.lines)
      EXPECT_LE(graphic::font->text_width(utf8_to_32(line)), graphic::canvas->width()) << line;

    const Image shown = game.draw();
    // Over a black screen the band shows the notice alone; over the scene it must show the same.
    Image alone(shown.width(), shown.height());
    kvt::message_mgr->draw(alone);
    const auto first_lit = std::ranges::find_if(alone.pixels(), [](Pal8 pixel) { return pixel != pal8::black; });
    const auto band_top = static_cast<int>(first_lit - alone.pixels().begin()) / alone.width();
    ASSERT_GT(band_top, 0);
    // Comparing whole lines down to the bottom edge shows that nothing of the scene shines through
    // the band.
    for (int y = band_top; y < shown.height(); ++y)
      ASSERT_TRUE(std::ranges::equal(shown.row(y), alone.row(y))) << "line " << y;
    // With the notice gone, the next drawing shows where the rows stand on the same screen without
    // it.
    kvt::message_mgr->clear();
    const Image scene = game.draw();
    for (std::size_t row = 0; row < game.menu().get_items().size(); ++row) {
      utf32 text = game.menu().get_items()[row]->get_text();
      // The current row is drawn with this mark, so its picture has to include it.
      if (row == game.menu().get_cur_item_id())
        text += U" <";
      const Image picture = text_picture(text, *graphic::font);
      const std::vector<Veci> places = places_of(picture, scene);
      // The row must be found without the notice first, or two empty lists would count as equal.
      // Equal lists then mean that the notice hides none of the places where the text shows.
      EXPECT_FALSE(places.empty()) << utf32_to_8(text);
      EXPECT_EQ(places_of(picture, shown), places) << utf32_to_8(text);
    }
    back_to_main_menu();
  }

  // Once a reload has read the file, saving is silent again.
  write_text(path, readable);
  load_config();
  leave(ways_out[0]);
  EXPECT_TRUE(kvt::message_mgr->messages().empty());
}

TEST_F(Settings_scenes_test, the_notice_breaks_a_long_path_into_lines_that_fit) {
  const Str deep = "a-folder-with-a-long-name/another-folder-with-a-long-name/and-a-third/";
  // A folder name this long does not fit on one line, so the break has to fall inside it and the
  // slash rule is not checked for that path.
  const Str overlong(100, 'x');
  // A player's folders may have spaces in their names; each of them shows, as no line of a path is broken at one.
  const Str spaced = "a folder with a long name/another folder with a long name/and a third/";
  const struct {
    Str folders;
    bool breaks_at_slashes;
  } installs[] = {{deep, true}, {deep + overlong + "/", false}, {spaced, true}};
  for (const auto& install : installs) {
    SCOPED_TRACE(install.folders);
    kvt::cur_dir = game.install().path() + install.folders + "bin/";
    const Str path = kvt::cur_dir + kvt::config_file_name;
    write_text(path, "[");
    EXPECT_THROW(load_config(), kvt::Error);
    // Removes the notice left by the round before, since the_notice() accepts a single message.
    kvt::message_mgr->clear();
    game.open<Scene_graphic>();
    game.press(keycode::escape);

    const Message* notice = the_notice();
    ASSERT_TRUE(notice);
    const Notice_lines lines = notice_lines(notice->text);
    EXPECT_EQ(lines.path, U'"' + utf8_to_32(path) + U'"');
    // The lead and at least two path lines are needed, otherwise the path was never broken.
    ASSERT_GT(lines.lines.size(), 2u);
    const int room = Message_mgr::band_text_width(*graphic::canvas);
    for (std::size_t i = 1; i < lines.lines.size(); ++i) {
      const utf32 line = utf8_to_32(lines.lines[i]);
      EXPECT_LE(graphic::font->text_width(line), room) << lines.lines[i];
      // The last line is exempt, as it ends with the file name and the closing quote.
      if (install.breaks_at_slashes && i + 1 < lines.lines.size()) {
        EXPECT_TRUE(line.ends_with(U'/')) << lines.lines[i];
      }
    }
  }
}

TEST_F(Settings_scenes_test, backing_out_of_two_screens_that_save_shows_the_notice_once) {
  write_text(kvt::cur_dir + kvt::config_file_name, "[");
  EXPECT_THROW(load_config(), kvt::Error);
  game.open<Scene_graphic>();
  game.choose("Post-effects");
  // Both escapes leave a screen that saves and both saves are refused, but the second must not
  // stack the same notice on the first.
  game.press(keycode::escape);
  game.press(keycode::escape);
  EXPECT_EQ(game.scene_name(), "main menu");
  ASSERT_EQ(kvt::message_mgr->messages().size(), 1u);
  EXPECT_TRUE(kvt::message_mgr->messages().front().on_band);
}

TEST_F(Settings_scenes_test, palette_reset_reopens_the_list_and_keeps_the_test_image) {
  game.open<Scene_palette_select>();
  game.choose("Palette : default");
  EXPECT_NE(graphic::palette_file, graphic::default_palette_file);
  // One step left of "cube" is the chart, which must still be the test image after the reset.
  game.choose("Test image : cube", keycode::left);
  game.choose("Reset");
  EXPECT_EQ(graphic::palette_file, graphic::default_palette_file);
  EXPECT_EQ(game.cur_row(), "Palette : default");
  EXPECT_EQ(test_image_path, "graphic/images/misc/test images/chart.png");
}

TEST_F(Settings_scenes_test, the_palette_strip_hides_with_the_menu_until_a_key_is_held) {
  game.open<Scene_palette_select>();
  const auto strip_shows = [&] {
    const Recti box = game.menu().get_rect();
    // Reads one line of pixels 11 below the menu's box, starting 2 in from its left edge and one
    // pixel wide for each palette colour. The map gives every index itself, so pixel 0 must have
    // colour 0, pixel 1 colour 1 and so on.
    const auto strip = game.draw().row(box.y + box.h + 11).subspan(box.x + 2, pal8::count);
    return std::ranges::equal(strip, make_color_map([](Pal8 index) { return index; }));
  };
  EXPECT_TRUE(strip_shows());
  game.choose("Hide menu");
  game.run_for(1, 0);
  EXPECT_FALSE(strip_shows());
  // The key stays down while time passes, as the menu and its strip come back for a held key.
  game.hold(keycode::shoot);
  game.run_for(0.3, 0);
  EXPECT_TRUE(strip_shows());
}

TEST_F(Settings_scenes_test, the_ball_stays_inside_falls_silent_and_is_thrown_again) {
  const Sound_recorder& sounds = Sound_recorder::install();
  constexpr int steps_per_second = 240;
  Glass_ball ball;
  int throws = 0;
  int silent_steps = 0;
  for (int step = 0; step < 60 * steps_per_second; ++step) {
    const Vec from = ball.pos();
    const std::size_t hits = sounds.played.size();
    ball.step(1.0 / steps_per_second);
    const Vec to = ball.pos();
    // The position is the top left corner of a ball 48 across, so it may reach 464 to the right
    // and 336 down.
    ASSERT_TRUE(to.x >= 0 && to.x <= 512 - 48 && to.y >= 0 && to.y <= 384 - 48) << step;
    // A throw is a rise of more than 10 in one step after over a second of silence near the floor.
    // The counter has to be read before the next line updates it, because the throw itself lifts
    // the ball and sets it back to zero.
    throws += silent_steps > steps_per_second && from.y - to.y > 10;
    silent_steps = sounds.played.size() == hits && to.y > 330 ? silent_steps + 1 : 0;
  }
  EXPECT_GE(throws, 3);
  // At 1.9 s a rest, 60 s have room for about 31 rests even with no time in the air, so a higher
  // count would mean throws that come too early.
  EXPECT_LE(throws, 30) << "each rest takes 1.9 s";
  EXPECT_GT(sounds.played.size(), 20u);
}

TEST_F(Settings_scenes_test, key_rows_start_a_rebind_and_only_the_last_two_rows_save) {
  game.open<Scene_input>();
  // Here a key's name is its own number.
  EXPECT_EQ(game.rows(), (Strs{"Up -- 1", "Down -- 2", "Left -- 3", "Right -- 4", "Fire -- 6", "Bomb -- 7",
                               "Confirm -- 10", "Back / pause -- 9", "Full screen -- 17", "Screenshot -- 18",
                               "Focus (fly slowly) -- 5", "Mode -- 8", "Reset", "Save and exit"}));
  game.choose("Fire");
  EXPECT_EQ(kvt::rebind_key_id, keycode::shoot);
  // Does what a press of key 65 would do while the row waits for a key.
  kvt::rebind_key(keycode::shoot, 65);
  EXPECT_EQ(game.cur_row(), "Fire -- 65");
  // Escape leaves the file alone but keeps the new key in memory. That is why the scene opened
  // next can save 65.
  game.press(keycode::escape);
  EXPECT_EQ(game.saved("/input/shoot"), json());

  // The order matters: "Save and exit" writes the changed key first, so "Reset" has a saved 65 to
  // turn back into 6.
  for (const auto& [row, scancode] : {std::pair{"Save and exit", 65}, {"Reset", 6}}) {
    game.open<Scene_input>();
    game.choose(row);
    EXPECT_EQ(game.scene_name(), "main menu");
    EXPECT_EQ(game.saved("/input/shoot"), scancode);
  }
}

TEST_F(Settings_scenes_test, exactly_one_hud_is_on_whatever_the_letter_case) {
  game.open<Scene_hud_select>();
  const Image lower_case = game.draw();
  // The same name in capitals must mark the same row and draw the same picture as before.
  hud_name = "ASCI";
  EXPECT_EQ(game.cur_row(), "ASCI : on");
  EXPECT_TRUE(game.draw() == lower_case);

  // The second press must change nothing. If the row were a plain switch, it would turn the HUD
  // off again and leave none on.
  game.choose("HEX", keycode::left, 2);
  EXPECT_EQ(game.rows(), (Strs{"ASCI : off", "HEX : on", "NONE : off", "ROMAN I : off", "Default", "Exit"}));
  EXPECT_EQ(hud_name, "hex");
  // The live HUD has to be replaced as well, not just its name.
  EXPECT_TRUE(dynamic_cast<Hud_hex*>(kvt::hud.get()));
  game.choose("Default");
  EXPECT_EQ(hud_name, "asci");
}

TEST_F(Settings_scenes_test, the_hud_list_shows_its_last_row_whole) {
  // Without a preview only the menu and a line at the centre are lit.
  hud_name = "gone";
  game.open<Scene_hud_select>();
  const Image& canvas = game.draw();
  constexpr int last_row_top = 30 + 25 + 11 + 5 * 18;
  int lit = 0;
  for (int y = last_row_top + 8; y < last_row_top + 14; ++y)
    for (int x = 44; x < 80; ++x)
      lit += canvas(x, y) != pal8::black;
  EXPECT_GT(lit, 0);
}

TEST_F(Settings_scenes_test, debug_rows_clamp_the_tick_rate_and_do_without_a_player) {
  game.open<Scene_debug>();
  game.choose("Неуязвимость");
  EXPECT_EQ(game.cur_row(), "Неуязвимость : off");
  game.choose("тикрейт", keycode::left, 30);
  // The lower limit is ten updates a second, hence 0.1 s for each; the presses to the right then
  // end at 1000.
  EXPECT_EQ(kvt::target_update_time, 0.1);
  game.choose("тикрейт", keycode::right, 110);
  EXPECT_EQ(kvt::target_ups, 1000);
  game.press(keycode::debug);
  EXPECT_EQ(game.scene_name(), "main menu");

  game.open<Scene_debug>();
  game.choose("Пошаговый");
  EXPECT_TRUE(kvt::step_by_step);
  // The shoot key closes the scene just as the debug key did above.
  game.press(keycode::shoot);
  EXPECT_EQ(game.scene_name(), "main menu");
}

TEST(Debug_scene, makes_the_ship_invulnerable_and_mortal_again) {
  Running_game game(Running_game::Start::arena);
  open_scene<Scene_debug>();
  // Scene changes wait for an update, so a step must pass before the keys can reach the new scene.
  game.step();
  game.press(keycode::down, 3);
  // One row switches both flags together: the first press sets them and the second clears them.
  for (const bool expected : {true, false}) {
    game.press(keycode::enable);
    EXPECT_EQ(game.ship().m_status.ignore_enemy, expected);
    EXPECT_EQ(game.ship().m_status.ignore_bullet, expected);
  }
}

TEST_F(Settings_scenes_test, the_test_cards_fills_stay_in_their_box_and_the_keys_fade_its_pane) {
  Image card(512, 384);
  // The card is not wiped between frames, so a stray pixel from any of them stays to be found. The
  // four points lie to the left, to the right, above and below the box.
  for (int frame = 0; frame < 20; ++frame) {
    draw_test_card(card);
    for (const Veci outside : {Veci{183, 100}, Veci{497, 100}, Veci{300, 79}, Veci{300, 177}})
      ASSERT_EQ(card(outside.x, outside.y), pal8::black);
  }
  EXPECT_EQ(card(175, 20), 220) << "the end of the grey ramp";

  game.open<Scene_dummy>();
  const auto ramp_after = [&](keycode key) {
    game.hold(key);
    game.run_for(1, 0);
    // The key is let go before the reading, so the next one acts alone, starting from the fade
    // reached so far.
    game.release(key);
    return int{game.draw()(175, 20)};
  };
  EXPECT_EQ(ramp_after(keycode::up), 0);
  // Half of 220 is 110, so "left" gives a pane that lets half the brightness through, between the
  // full cover of "up" and the clear view of "down".
  EXPECT_NEAR(ramp_after(keycode::left), 110, 2);
  EXPECT_EQ(ramp_after(keycode::down), 220);
}

} // namespace
