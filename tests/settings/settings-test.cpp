/*
 * Checks how the settings are read, applied and saved, by writing JSON into a temporary install
 * and calling load_config and save_config on it. A test then compares the program-wide variables,
 * the captured log, the error text or the bytes on disk with what the JSON asked for. The rule
 * behind many of the tests is that a file is checked as a whole before any of it is applied, and
 * that a file which was refused is not overwritten by a later save. Since the settings live in
 * program-wide variables, a test that loads several files in a loop resets by hand whatever an
 * earlier pass could have left behind.
 */
#include "settings/settings.hpp"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>

#include "core/config.hpp"
#include "core/game-settings.hpp"
#include "core/hooks.hpp"
#include "core/locale.hpp"
#include "core/paths.hpp"
#include "core/timing.hpp"
#include "engine/graphic/epge/epge-chain.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "support/expect.hpp"
#include "support/odd-file.hpp"
#include "support/paths.hpp"
#include "support/program-state.hpp"
#include "util/file/file-io.hpp"
#include "util/json-util.hpp"

namespace {

/// Every key away from its default, and members that nothing reads.
const char* const customised = R"({
  "first_start": false, "enable_replay": false, "need_tutorial": false, "unknown": [1, {"a": "я"}],
  "debug": {"empty_level_first": true, "start_script": "s.txt"},
  "path": {"screenshots": "../s/", "resources": "r.zip", "os_resources_dir": "r/", "replays_dir": "../p/",
           "locale": "kept"},
  "log": {"file_name": "../l.txt",
          "streams": {"terminal": false, "info": false, "warning": false, "debug": true, "error": false}},
  "game": {"rnd_pal_after_death": true, "collider_autoopt": false, "hud": "hex", "priority": 2, "menu_bgp": "x",
           "autoswith_bgp": false, "locale": "locales/EN.json"},
  "graphic": {"canvas_size": [320, 200], "enable_motion_interp": false, "fullscren": true, "draw_border": false,
              "show_mouse_cursour": true, "resize_mode": 3, "light_quality": 9, "motion_blur_mode": 1,
              "blur_mode": 2, "motion_blur_quality_mul": 2.5, "blink_particles": false,
              "max_motion_blur_quality_reduct": 8.0, "start_focused": true, "palette": "p.png", "frame_skip": 7,
              "auto_frame_skip": false, "gamma": 1.25, "show_fps": true, "heat_distort_mode": 2,
              "test_image_path": "t.png", "epge": {"epge_count": 0}, "mine": 1,
              "sync": {"vsync": false, "wait_frame": false, "disable_frame_limit": true, "target_fps": 144,
                       "cpu_safe": true, "autoopt_timeout_max": 1.5}},
  "input": {"enable": 1, "escape": 2, "bomb": 3, "shoot": 4, "focus": 5, "mode": 6, "up": 7, "down": 8, "left": 9,
            "right": 10, "screenshot": 11, "fulscrn": 12}
})";

// Holds the install and the two file paths. A round trip is load_text followed by a comparison
// with saved().
class Settings : public testing::Test {
protected:
  // Replaces the host's palette, gamma and key functions with ones that just record the value
  // where a save looks for it. Tests that break a hook call this again to get working ones back.
  static void install_hooks() {
    kvt::load_palette = [](const Str& path) { graphic::palette_file = path; };
    kvt::set_gamma = [](double gamma) { graphic::gamma = gamma; };
    // The new entry goes in front and older entries for the same key stay behind it, so a search
    // from the start meets the latest binding first.
    kvt::rebind_key = [](kvt::keycode key, int scancode) {
      kvt::keys_info.insert(kvt::keys_info.begin(), {key, U"", scancode});
    };
  }

  // An error from load_config passes through to the caller, and the text then stays on disk for
  // the test to inspect.
  void load_text(Str_view text) {
    write_text(m_path, text);
    load_config();
  }

  // Parses what is on disk, not what is in memory. If the save declines to write, the result is
  // therefore the old content. Comparing parsed values ignores layout and key order.
  json saved() {
    save_config();
    return json::parse(read_text(m_path));
  }

  // Members are initialised in the order of their declaration, so the install is set up before the
  // two paths below read kvt::cur_dir. Keep it first.
  Temp_install m_install;
  Str m_path = kvt::cur_dir + kvt::config_file_name;
  Str m_nickname_path = kvt::cur_dir + kvt::nickname_file_name;
};

} // namespace

// The file created is an empty object, which later loads can parse, and the default screenshots
// folder is made in the same load.
TEST_F(Settings, AMissingFileIsCreatedAndMeansAFirstStart) {
  load_config();
  EXPECT_EQ(read_text(m_path), "{}\n");
  EXPECT_TRUE(first_start);
  EXPECT_TRUE(std::filesystem::is_directory(m_install.path() + "build/screenshots"));
}

TEST_F(Settings, EverythingSurvivesALoadAndASave) {
  install_hooks();
  load_text(customised);
  // The file spells this key "fulscrn"; its scancode 12 has to end up at keycode::fullscreen.
  EXPECT_EQ(find_key_info(kvt::keycode::fullscreen)->scancode, 12);
  // The frame time follows from target_fps, 144 here, even though the same file turns the frame
  // limit off.
  EXPECT_EQ(graphic::frame_time, 1.0 / 144);
  save_config();
  // Compared as text, so the indent of two and the members that nothing reads, such as "unknown"
  // with its Cyrillic letter, must come back exactly.
  EXPECT_EQ(read_text(m_path), json::parse(customised).dump(2));

  // Absent keys leave their variables alone, and a save writes each of them.
  load_text(R"({"first_start": false, "graphic": {"resize_mode": 3, "sync": {"target_fps": 144}}})");
  // The second file repeats values that customised already has, so the variables still match it.
  // What goes missing are the three members that no variable holds: they were known just from the
  // first file, and the second does not have them.
  json expected = json::parse(customised);
  expected.erase("unknown");
  expected["path"].erase("locale");
  expected["graphic"].erase("mine");
  EXPECT_EQ(saved(), expected);
}

// The hooks are installed only after the load, and the locale and vsync are then moved away from
// what the file says (vsync is false there). The save must still give back the file's own values
// for all of them.
TEST_F(Settings, AStartThatFailsEarlyLosesNothing) {
  load_text(customised);
  install_hooks();
  kvt::locale_path = kvt::default_locale_path;
  graphic::set_vsync(true);
  EXPECT_EQ(saved(), json::parse(customised));
}

// The texts go from an empty file and broken JSON, through a wrong root and a null section, to
// single members of the wrong type or length.
TEST_F(Settings, AnInvalidFileStopsTheLoadAndStaysUntouched) {
  install_hooks();
  for (const char* text : {"", "{", "[]", R"({"game": null})", R"({"graphic": {"sync": {"vsync": 1}}})",
                           R"({"graphic": {"canvas_size": [640]}})", R"({"input": {"up": "w"}})"}) {
    EXPECT_ANY_THROW(load_text(text)) << text;
    // The save after the failed load is the point of the test: it must neither throw nor replace
    // the text with the values in memory.
    save_config();
    EXPECT_EQ(read_text(m_path), text);
  }
}

// The error has to name both the file and the full path of the member, so that the player can find
// it.
TEST_F(Settings, AWrongMemberStopsTheReadBeforeAnythingIsApplied) {
  const Str file = "file \"" + m_path + "\"";
  // Several rows put valid members around the wrong one, such as "draw_border" before
  // "resize_mode" and "show_fps" after it. A reader that applied values as it went would leave a
  // trace in them.
  const std::pair<const char*, Str> cases[]{
      {R"({"graphic": {"draw_border": false, "resize_mode": "x", "show_fps": true}})",
       "type must be number, but is string (" + file + ", member \"graphic\".\"resize_mode\")"},
      {R"({"graphic": {"sync": {"disable_frame_limit": true, "target_fps": "x", "cpu_safe": true}}})",
       "type must be number, but is string (" + file + ", member \"graphic\".\"sync\".\"target_fps\")"},
      {R"({"graphic": {"draw_border": false, "canvas_size": [640]}})",
       "array index 1 is out of range (" + file + ", member \"graphic\".\"canvas_size\")"},
      {R"({"first_start": true, "log": {"streams": 1}})",
       "cannot use value() with number (" + file + ", member \"log\".\"streams\")"},
      {"[]", "cannot use value() with array (" + file + ")"},
  };
  for (const auto& [text, error] : cases) {
    write_text(m_path, text);
    EXPECT_TRUE(has_text(error_of(&load_config), error));
    // These are the values from before the load, each the opposite of what one of the files asks
    // for.
    EXPECT_TRUE(graphic::draw_border && !graphic::show_fps && !first_start) << text;
    EXPECT_FALSE(graphic::disable_frame_limit || graphic::cpu_safe) << text;
    // The file with "canvas_size": [640] has a usable width but no height; the width alone must
    // not be taken.
    EXPECT_EQ(graphic::canvas_w, 512) << text;
    // No file has been accepted in this test, so there is no earlier content for kvt::config to
    // keep.
    EXPECT_TRUE(kvt::config.is_null()) << text;
  }
}

// An exception to the rule that a member of the wrong type refuses the whole file: neither a
// number nor an array as "locale" may stop the load.
TEST_F(Settings, ALanguageThatCannotBeTakenIsOnlyLoggedAndTheRestIsApplied) {
  for (const char* locale : {"5", R"(["locales/EN.json"])"}) {
    // Set again on each pass, because the first load clears it and the check below would then hold
    // on the second pass whatever the load did.
    graphic::draw_border = true;
    Str log;
    // The log is captured inside error_of, so it is assigned only if the load does not throw. "no
    // error" is the text expected for a call that ends normally.
    EXPECT_EQ(error_of([&] {
                log = log_of([&] {
                  load_text(
                      fmt::format(R"({{"graphic": {{"draw_border": false}}, "game": {{"locale": {}}}}})", locale));
                });
              }),
              "no error")
        << locale;
    // The message names the default locale file, not the value from the settings.
    EXPECT_TRUE(has_text(log, "не удалось загрузить файл локализации \"" + kvt::default_locale_path + "\"")) << locale;
    EXPECT_FALSE(graphic::draw_border) << locale;
  }
}

TEST_F(Settings, AnEmptySectionIsWarnedOfOnceAndBeforeTheErrorThatItCauses) {
  // error_of swallows the error of a refused file inside log_of, so the log written up to that
  // point is still returned and can be counted.
  const auto warnings = [&](const char* text) {
    write_text(m_path, text);
    const Str log = log_of([] { error_of(&load_config); });
    const Str warning = "не удалось загрузить конфиг. Будут загружены значения по умолчанию";
    int count = 0;
    // Each search starts one past the last match, which moves it forward until find returns npos.
    for (std::size_t at = log.find(warning); at != Str::npos; at = log.find(warning, at + 1))
      ++count;
    return count;
  };
  EXPECT_EQ(warnings(R"({"first_start": false})"), 4); // "graphic", "sync", "game" and "input"
  // The missing "graphic" and "sync" give two warnings, and the null "game" gives the third before
  // it causes the error.
  EXPECT_EQ(warnings(R"({"game": null})"), 3);         // the read stops at "game"
}

TEST_F(Settings, AWrongMemberOfTheEffectChainIsNamed) {
  // The closing parenthesis is left out so that each case can add the deeper part of the member's
  // path, such as ."EPGE_1".
  const Str file = "file \"" + m_path + "\", member \"graphic\".\"epge\"";
  const auto chain = [](const char* block) { return fmt::format(R"({{"graphic": {{"epge": {}}}}})", block); };
  // Builds a chain of one "mirror" effect with the given members added after its name. The doubled
  // braces come out of fmt as single ones.
  const auto mirror = [&](const char* members) {
    return chain(fmt::format(R"({{"epge_count": 1, "EPGE_0": {{"name": "mirror", {}}}}})", members).c_str());
  };
  // An entry that is counted but absent does not stop the read: with "param_count": 2 and no
  // "PARAM_0", the error is about "PARAM_1", and with 9 it is about "PARAM_5". That last kind of
  // row checks just the place, not the reason.
  const std::pair<Str, Str> cases[]{
      {chain(R"({"epge_count": 2, "EPGE_0": {"name": "mirror"}, "EPGE_1": "junk"})"),
       "cannot use value() with string (" + file + ".\"EPGE_1\")"},
      {chain(R"({"epge_count": "2", "EPGE_0": {"name": "mirror"}})"),
       "type must be number, but is string (" + file + ".\"epge_count\")"},
      {chain(R"({"epge_count": 1, "EPGE_0": {"name": 7}})"),
       "type must be string, but is number (" + file + ".\"EPGE_0\".\"name\")"},
      {mirror(R"("param_count": [2])"), "type must be number, but is array (" + file + ".\"EPGE_0\".\"param_count\")"},
      {mirror(R"("param_count": 1, "PARAM_0": {"title_id": "vertical", "value": true})"),
       "type must be string, but is boolean (" + file + ".\"EPGE_0\".\"PARAM_0\".\"value\")"},
      {mirror(R"("param_count": 1, "PARAM_0": {"title_id": 1})"),
       "type must be string, but is number (" + file + ".\"EPGE_0\".\"PARAM_0\".\"title_id\")"},
      {mirror(R"("param_count": 2, "PARAM_1": "on")"),
       "cannot use value() with string (" + file + ".\"EPGE_0\".\"PARAM_1\")"},
      {mirror(R"("param_count": 9, "PARAM_5": {"title_id": "x"})"), "(" + file + ".\"EPGE_0\".\"PARAM_5\")"},
      {chain("5"), "cannot use value() with number (" + file + ")"},
  };
  // Loads a valid chain first, so that there is something to lose: after each refused file the
  // "noise" effect must still be there alone.
  load_text(R"({"graphic": {"epge": {"epge_count": 1, "EPGE_0": {"name": "noise"}}}})");
  for (const auto& [text, error] : cases) {
    write_text(m_path, text);
    EXPECT_TRUE(has_text(error_of(&load_config), error)) << text;
    // An assertion that ends the test, because the next line reads element 0 and an empty chain
    // has none.
    ASSERT_EQ(graphic::epges.size(), 1U) << text;
    EXPECT_EQ(graphic::epges[0]->name(), "noise") << text;
  }
}

TEST_F(Settings, EmptySectionsAreWarnedOfInTheLogThatIsOpenWhereTheyAreRead) {
  // Counts in one log file rather than in all captured output, since the test is about which of
  // the two files a warning went to.
  const auto warnings_in = [](const Str& path) {
    const Str log = read_text(path);
    const Str warning = "не удалось загрузить конфиг. Будут загружены значения по умолчанию";
    int count = 0;
    for (std::size_t at = log.find(warning); at != Str::npos; at = log.find(warning, at + 1))
      ++count;
    return count;
  };
  const Str before = m_install.path() + "build/before.txt";
  ASSERT_TRUE(kvt::reopen_log_file(before));
  // The name is taken from kvt::cur_dir, one folder below build/, so "./../after.txt" is
  // build/after.txt.
  load_text(R"({"first_start": false, "log": {"file_name": "./../after.txt"}})");
  EXPECT_EQ(warnings_in(before), 2) << "\"graphic\" and \"sync\" are read before the log is reopened";
  EXPECT_EQ(warnings_in(m_install.path() + "build/after.txt"), 2) << "and \"game\" and \"input\" after it";
}

TEST_F(Settings, TheEffectChainIsReportedOnAfterTheSectionsReadBeforeIt) {
  // Names an effect that does not exist and leaves out "sync", so one load gives both the warning
  // about an empty section and the line about an unknown effect.
  const Str chain = R"("graphic": {"draw_border": false, "epge": {"epge_count": 1, "EPGE_0": {"name": "no-such"}}})";
  const Str empty_sync = "не удалось загрузить конфиг. Будут загружены значения по умолчанию";
  const Str unknown_effect = "не удалось загрузить EPGE эффект \"no-such\"";
  // The order must be the same whether the file is applied, refused because "hud" is a number, or
  // refused because the second effect's name is one.
  const std::pair<const char*, Str> cases[]{
      {"applied", "{\"first_start\": false, " + chain + "}"},
      {"refused by a later member", "{\"first_start\": false, " + chain + R"(, "game": {"hud": 1}})"},
      {"refused by the chain itself",
       R"({"first_start": false, "graphic": {"epge": {"epge_count": 2, "EPGE_0": {"name": "no-such"},)"
       R"( "EPGE_1": {"name": 5}}}})"},
  };
  for (const auto& [what, text] : cases) {
    // The error line goes to the standard error stream, so only the file shows the order of the two.
    const Str path = m_install.path() + "build/" + what + ".txt";
    // Each case gets a log file of its own, so lines from an earlier case cannot be counted in a
    // later one.
    ASSERT_TRUE(kvt::reopen_log_file(path));
    write_text(m_path, text);
    error_of(&load_config);
    const Str log = read_text(path);
    const std::size_t warning_at = log.find(empty_sync);
    EXPECT_NE(warning_at, Str::npos) << what;
    EXPECT_LT(warning_at, log.find(unknown_effect)) << what << ":\n" << log;
    // The first and the last match being the same means that the effect is not reported twice,
    // once by the check and again when the chain is applied.
    EXPECT_EQ(log.find(unknown_effect), log.rfind(unknown_effect)) << what << ":\n" << log;
  }
}

TEST_F(Settings, AHookThatFailsIsLoggedAndTheOtherSettingsAreStillApplied) {
  json file = json::parse(customised);
  // Both streams are off in customised. They are turned on here so that the lines about failed
  // hooks are written.
  file["log"]["streams"].update({{"terminal", true}, {"error", true}});
  // Takes any arguments, so the one lambda fits hooks with different signatures.
  const auto refuse = [](auto...) { throw kvt::Error("the host refused"); };
  struct Case {
    const char* member;
    std::function<void()> break_hook;
    std::optional<json> kept; ///< what the member keeps, when not what the file asks for
    Str logged;
  };
  const Str applied_from = " из \"" + m_path + "\" не применена: the host refused";
  // The kept values are those that the loop sets before each load: the default palette, a gamma of
  // 1, and -1 for a key without a binding.
  const Case cases[]{
      {"/graphic/palette", [&] { kvt::load_palette = refuse; }, "graphic/images/palettes/default.png",
       "настройка \"graphic\".\"palette\"" + applied_from},
      {"/graphic/gamma", [&] { kvt::set_gamma = refuse; }, 1.0, "настройка \"graphic\".\"gamma\"" + applied_from},
      {"/input/up",
       [] {
         // Fails for one key alone, to show that the others are still bound. It throws a
         // std::runtime_error where refuse throws a kvt::Error, so both kinds must be caught.
         kvt::rebind_key = [](kvt::keycode key, int scancode) {
           if (key == kvt::keycode::up)
             throw std::runtime_error("the host refused");
           kvt::keys_info.insert(kvt::keys_info.begin(), {key, U"", scancode});
         };
       },
       -1, "настройка \"input\".\"up\"" + applied_from},
      // The swap interval is the host's; the setting and the frame limit that depend on it are the game's.
      {"/graphic/sync/vsync", [&] { kvt::set_vsync = refuse; }, std::nullopt, "vsync не переключён: the host refused"},
  };
  // install_hooks does not touch the vsync hook, so the test keeps the old one and puts it back
  // itself after each load.
  const auto host_vsync = kvt::set_vsync;
  for (const Case& hook : cases) {
    install_hooks();
    // Without this, the scancode 7 for "up" from an earlier pass would still be found, and the
    // failed binding would not show as -1.
    kvt::keys_info.clear();
    graphic::palette_file = "graphic/images/palettes/default.png";
    graphic::gamma = 1;
    // Moves the rate away from the file's 144, so the saved value shows that the sync settings
    // were applied even when the vsync hook throws.
    graphic::set_target_fps(60);
    hook.break_hook();
    Str escaped = "nothing";
    const Str log = log_of([&] {
      // Caught inside log_of, so the log is still returned if the load throws, and the failure is
      // reported with the hook's name.
      try {
        load_text(file.dump());
      } catch (const std::exception& error) {
        escaped = error.what();
      }
    });
    kvt::set_vsync = host_vsync;
    EXPECT_EQ(escaped, "nothing") << hook.member;
    EXPECT_TRUE(has_text(log, hook.logged)) << hook.member;
    // A save should give the whole file back, apart from the one member whose hook failed. For
    // vsync nothing is replaced, since that setting is kept as the file has it.
    json expected = file;
    if (hook.kept)
      expected[json::json_pointer(hook.member)] = *hook.kept;
    install_hooks();
    EXPECT_EQ(saved(), expected) << hook.member;
  }
}

TEST_F(Settings, AReloadThatFailsChangesNothingAndKeepsThePlayersFile) {
  install_hooks();
  json held = json::parse(customised);
  // Turned on so that the line about unsaved settings, checked further down, is written to the
  // captured log.
  held["log"]["streams"].update({{"terminal", true}, {"warning", true}});
  load_text(held.dump());
  const Str file = "file \"" + m_path + "\"";
  // The faults come later and later in the load: JSON that lacks a comma, a section of the wrong
  // type, a member of the wrong type, and last a folder that cannot be made. Several rows also
  // carry valid changes, such as "hud": "roman", that must not get through.
  const std::pair<const char*, Str> cases[]{
      {R"({"first_start": true "game": {"hud": "roman"}})", "error while parsing JSON data from \"" + m_path + "\""},
      {R"({"enable_replay": true, "first_start": false, "graphic": 7})",
       "[json.exception.type_error.306] cannot use value() with number (" + file + ", member \"graphic\")"},
      {R"({"enable_replay": true, "game": {"hud": "roman"}, "input": []})",
       "cannot use value() with array (" + file + ", member \"input\")"},
      {R"({"game": {"hud": "roman"}, "input": {"up": "UP"}})",
       "[json.exception.type_error.302] type must be number, but is string (" + file + ", member \"input\".\"up\")"},
      {R"({"graphic": {"draw_border": true, "sync": {"disable_frame_limit": false, "vsync": "on"}}})",
       "type must be boolean, but is string (" + file + ", member \"graphic\".\"sync\".\"vsync\")"},
      // Every member has the right type, but a folder cannot be made: the file is the settings'.
      {R"({"enable_replay": true, "game": {"hud": "roman"}, "path": {"screenshots": "./../configs/config.json/"}})",
       "setting \"path\".\"screenshots\": cannot make the folder"},
  };
  for (const auto& [text, error] : cases) {
    write_text(m_path, text);
    EXPECT_TRUE(has_text(error_of(&load_config), error)) << text;
    // Holds the last accepted file, not the one that has just been refused.
    EXPECT_EQ(kvt::config, held) << text;
    EXPECT_EQ(kvt::screenshots_dir, "../s/") << text;
    EXPECT_TRUE(!enable_replay && hud_name == "hex" && !graphic::draw_border) << text;
    EXPECT_TRUE(graphic::disable_frame_limit && graphic::target_fps == 144) << text;
    EXPECT_EQ(find_key_info(kvt::keycode::up)->scancode, 7) << text;

    // Until a reload succeeds, a save leaves the player's edit alone and says so.
    hud_name = "roman";
    // The HUD was changed just above, so this save has something new to write. That the file stays
    // as it is shows a refusal, not a lack of changes.
    const Str log = log_of(&save_config);
    // Put back because the next pass expects "hex" again after its own failed load.
    hud_name = "hex";
    EXPECT_EQ(read_text(m_path), text);
    EXPECT_TRUE(has_text(log, "настройки не сохранены: не удалось прочитать \"" + m_path + "\""));
  }

  // A reload that succeeds puts saving back as it was.
  held["game"]["hud"] = "roman";
  // The HUD differs from the earlier load, so the checks below can tell that this file was really
  // applied and that saving works again.
  load_text(held.dump());
  EXPECT_EQ(hud_name, "roman");
  EXPECT_EQ(saved(), held);
}

TEST_F(Settings, ARefusedFileChangesNoProgramWideVariable) {
  install_hooks();
  // Every key of the file is away from what the variables hold, so that applying any of them while checking shows.
  json file = json::parse(customised);
  // The chain in customised is empty, so one effect is added to make a wrongly applied chain
  // visible.
  file["graphic"]["epge"] = {{"epge_count", 1}, {"EPGE_0", {{"name", "mirror"}}}};
  // The file turns the frame limit off, which changes vsync only if that was on.
  const Str before_the_file = R"({"graphic": {"sync": {"vsync": true}}})";
  const struct {
    const char* member;
    Str place;
    Str before; ///< what was read before
  } faults[]{
      {"/input/fulscrn", R"(member "input"."fulscrn")", before_the_file}, // the last member read
      // The first, read after a file that clears it, so that setting what its absence gives would show too.
      {"/first_start", R"(member "first_start")", R"({"first_start": false, "graphic": {"sync": {"vsync": true}}})"},
  };
  // The nickname is read from its own file, which this install lacks, once a file is applied: one typed since the
  // last read is lost then, and only then.
  const auto read_before = [&](Str_view text, test::Saved_state& state) {
    load_text(text);
    kvt::nickname = U"typed";
    test::save_program_state(state);
  };
  for (const auto& fault : faults) {
    test::Saved_state before;
    read_before(fault.before, before);
    json refused = file;
    // A string is the wrong type for both members, a scancode and a boolean, so the rest of the
    // file stays valid.
    refused[json::json_pointer(fault.member)] = "wrong";
    write_text(m_path, refused.dump());
    EXPECT_TRUE(has_text(error_of(&load_config), fault.place));
    // Compares the whole list of changed variables, so a new variable that is set too early fails
    // here without being named.
    EXPECT_EQ(before.changed(), Strs{"config_reads().progress"})
        << fault.member << ": only that a reload failed is noted";
    // Undoes the note of the failed reload, so the next pass does not start from it.
    before.restore();
  }

  // The same file without its fault sets every variable that the file names.
  test::Saved_state before;
  read_before(before_the_file, before);
  load_text(file.dump());
  const Strs applied = before.changed();
  // The names are split at white space and must be spelled as test::Saved_state reports them. Add
  // a variable here when the file gains a setting for it.
  std::istringstream names(
      "first_start enable_replay need_tutorial empty_level_first start_script screenshots_dir archive_file_name "
      "os_resources_dir replays_dir config_reads().canvas_size canvas_w canvas_h enable_motion_interp fullscreen "
      "draw_border show_mouse_cursor resize_mode light_quality motion_blur_mode blur_mode motion_blur_quality_mul "
      "blink_particles max_motion_blur_quality_reduct start_focused palette_file frame_skip auto_frame_skip "
      "graphic::gamma show_fps heat_distort_mode test_image_path graphic::epges vsync wait_frame wait_frame_bak "
      "disable_frame_limit target_fps cpu_safe autoopt_timeout_max log_file_name kvt::log_config.stream_terminal "
      "kvt::log_config.stream_info kvt::log_config.stream_warning kvt::log_config.stream_debug "
      "kvt::log_config.stream_error rnd_pal_after_death collider_autoopt hud_name priority menu_bgp autoswith_bgp "
      "kvt::locale_path kvt::nickname keys_info kvt::config");
  // Ends when no name is left. It demands that each listed variable changed, but lets others
  // change too.
  for (Str name; names >> name;)
    EXPECT_NE(std::find(applied.begin(), applied.end(), name), applied.end()) << name;
}

// A folder at the file's path exists but cannot be read as a file. It must not be treated like a
// missing file, which would be created.
TEST_F(Settings, AFileThatCannotBeReadIsNotReplaced) {
  std::filesystem::create_directories(m_path);
  EXPECT_THROW(load_config(), kvt::Error);
  EXPECT_TRUE(std::filesystem::is_directory(m_path));
}

TEST_F(Settings, AFailingWriteLeavesTheOldFilesWhole) {
  load_text(customised);
  write_text(m_nickname_path, "old!");

  // A limit on the size of files stands in for a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Files may grow to 100 bytes. Only the soft limit is lowered, as a process without privileges
  // could not raise the hard one again. SIGXFSZ is ignored because it would otherwise end the
  // process; the write fails with an error instead.
  const rlimit small{100, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  const Str settings_error = error_of(&save_config);
  // A hundred code points at four bytes each make 400 bytes, well over the limit, so now the
  // nickname cannot be written either.
  kvt::nickname = utf32(100, U'я');
  const Str nickname_error = error_of(&save_config);
  // Lifted before the checks, so that their own output is not cut short by it.
  setrlimit(RLIMIT_FSIZE, &limit);

  // The nickname's failure does not keep the settings from being tried.
  EXPECT_EQ(settings_error, "error while saving JSON-file \"" + m_path + "\"");
  // Both failures are reported in one error, the nickname's first, with a line break between them.
  EXPECT_EQ(nickname_error,
            "bad file for writing data \"" + m_nickname_path + "\"\nerror while saving JSON-file \"" + m_path + "\"");
  EXPECT_EQ(read_text(m_path), customised);
  EXPECT_EQ(read_text(m_nickname_path), "old!");
  // Just the settings and the nickname: the failed saves may leave no half-written temporary file.
  EXPECT_EQ(list_files_recursive(kvt::cur_dir + kvt::config_dir).size(), 2U);
}

TEST_F(Settings, TheSettingsAreSavedWhenTheNicknameCannotBe) {
  load_text(customised);
  // A folder in its place cannot be replaced, whoever runs the test.
  std::filesystem::create_directories(m_nickname_path);
  kvt::nickname = U"b";
  hud_name = "roman";
  // The save still reports the nickname's failure, though the settings, as the next line shows,
  // were written with the new HUD.
  EXPECT_EQ(error_of(&save_config), "error while opening file \"" + m_nickname_path + "\"");
  EXPECT_EQ(json::parse(read_text(m_path))["game"]["hud"], "roman");
}

TEST_F(Settings, BothFilesSayWhatStandsInTheWayOfTheirSave) {
  load_text(customised);
  // Both files must exist before the links are made, because canonical fails on a path that does
  // not.
  write_text(m_nickname_path, "old!");
  kvt::nickname = U"b";
  const Str other = m_install.path() + "other";
  write_text(other, "other");
  // The name that a save uses for its temporary file: the resolved path, this process's id and
  // ".tmp", as in config.json.123.tmp for process 123.
  const auto temporary = [](const Str& file) {
    return fmt::format("{}.{}.tmp", std::filesystem::canonical(file).string(), getpid());
  };
  for (const Str& file : {m_path, m_nickname_path})
    std::filesystem::create_symlink(other, temporary(file));

  EXPECT_EQ(error_of(&save_config), "error while opening file \"" + m_nickname_path + "\": \"" +
                                        temporary(m_nickname_path) + "\" is in the way\n" +
                                        "error while saving JSON-file \"" + m_path + "\": \"" + temporary(m_path) +
                                        "\" is in the way");
  EXPECT_EQ(read_text(m_path), customised);
  EXPECT_EQ(read_text(m_nickname_path), "old!");
  // The links lead here. If a save opened its temporary file through one, this text would be
  // overwritten.
  EXPECT_EQ(read_text(other), "other");
}

TEST_F(Settings, ASaveRemovesWhatAKilledSaveLeft) {
  load_config();
  // Gives the id of a process that has ended. The child leaves with _exit, so it runs none of the
  // test program's exit handlers and does not flush copied buffers.
  const pid_t ended = fork();
  if (ended == 0)
    _exit(0);
  // Until it is waited for, an ended child still occupies its process id and could pass for a
  // running one.
  waitpid(ended, nullptr, 0);
  const Str folder = m_install.path() + "build/configs/";
  const auto leftover = [&](const Str& file, pid_t pid) { return fmt::format("{}.{}.tmp", file, pid); };
  const Strs stale{leftover("config.json", ended), leftover("nickname.dat", ended)};
  // The first belongs to the parent process, which is still running and might be using it. The
  // others are not names that a save makes: the id is no plain number, is missing or has leading
  // zeros, the file is another one, or something follows ".tmp".
  const Strs kept{leftover("config.json", getppid()),
                  "config.json.12a.tmp",
                  "config.json..tmp",
                  "config.json.tmp",
                  leftover("other.json", ended),
                  leftover("config.json", ended) + ".bak",
                  "config.json.007.tmp"};
  for (const Str& name : stale)
    write_text(folder + name, "{}");
  for (const Str& name : kept)
    write_text(folder + name, "{}");

  // A new nickname makes the save write both files, so the leftovers of both are due to be
  // removed.
  kvt::nickname = U"b";
  save_config();
  // Collected in a set, since a directory is listed in no particular order.
  std::set<Str> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  std::set<Str> expected(kept.begin(), kept.end());
  expected.insert({"config.json", "nickname.dat"});
  EXPECT_EQ(names, expected);
}

TEST_F(Settings, TheLogIsNeverWrittenIntoTheSettings) {
  namespace fs = std::filesystem;
  const Str build = m_install.path() + "build/";
  // A link may be made before its target exists. The nickname file is never created in this loop,
  // so its link has to be recognised while it leads nowhere.
  fs::create_symlink(build + "configs/config.json", build + "config-link");
  fs::create_symlink(build + "configs/nickname.dat", build + "nickname-link");
  // The same two files spelled in different ways, with extra dots, a detour through the parent
  // folder, or a link. Comparing the text of the paths would miss some of them.
  for (const char* name : {"./../configs/config.json", "../configs/config.json", "./../../build/configs/./config.json",
                           "./../config-link", "./../configs/nickname.dat", "./../nickname-link"}) {
    const Str text = json{{"log", {{"file_name", name}}}}.dump();
    write_text(m_path, text);
    const Str log = log_of(&load_config);
    // Had the log been opened in the settings file, this line would end up there and the
    // comparison of its text below would fail.
    log_info("a line after the reading");
    EXPECT_EQ(kvt::log_file_name, kvt::default_log_file_name) << name;
    EXPECT_TRUE(has_text(log, "это файл настроек")) << name;
    EXPECT_EQ(read_text(m_path), text) << name;
    EXPECT_FALSE(fs::exists(m_nickname_path)) << name;
  }
  // Any other file stays the player's choice.
  write_text(m_path, R"({"log": {"file_name": "./../configs/log.txt"}})");
  // The log may lie in the same folder as the settings; only the two files themselves are refused.
  load_config();
  EXPECT_EQ(kvt::log_file_name, "./../configs/log.txt");
}

TEST_F(Settings, ALogFileThatWouldKeepTheGameWaitingGivesWayToTheDefault) {
  const Str fallback = kvt::cur_dir + kvt::default_log_file_name;
  // Holds a link to the odd file, so the log's name in the settings is the same in both passes.
  const Str chosen = kvt::cur_dir + "./../odd-log";
  struct Case {
    Odd_file::Kind kind;
    bool refused;
  };
  for (const Case& file : {Case{Odd_file::Kind::fifo, true}, Case{Odd_file::Kind::null, false}}) {
    Odd_file odd(file.kind);
    // Removed so that a default log found after the load was written in this pass.
    std::filesystem::remove(fallback);
    std::filesystem::remove(chosen);
    std::filesystem::create_symlink(odd.path(), chosen);
    write_text(m_path, R"({"log": {"file_name": "./../odd-log"}})");
    Str log;
    // Checks that the load did not block on the file, which opening a FIFO for writing does while
    // nobody reads it.
    EXPECT_FALSE(odd.waited_on([&] { log = log_of(&load_config); })) << Odd_file::name_of(file.kind);
    log_info("a line after the reading");
    EXPECT_EQ(kvt::log_file_name, "./../odd-log") << "the setting stays the player's";
    const Str refusal = "лог не будет писаться в \"" + chosen +
                        "\": это FIFO, который никто не читает, и игра ждала бы читателя. Лог останется в \"" +
                        fallback + '"';
    EXPECT_EQ(has_text(log, refusal), file.refused) << Odd_file::name_of(file.kind);
    // The later line must be in the default log exactly when the chosen file was refused.
    EXPECT_EQ(std::filesystem::exists(fallback) && has_text(read_text(fallback), "a line after the reading"),
              file.refused)
        << Odd_file::name_of(file.kind);
  }
}

TEST_F(Settings, HostileNumbersAreTamed) {
  // Both numbers are below the usable range: the negative skip becomes 0, and a rate of 0 gives
  // way to a default.
  load_text(R"({"graphic": {"frame_skip": -1, "sync": {"target_fps": 0}}})");
  EXPECT_EQ(graphic::frame_skip, 0U);
  EXPECT_EQ(graphic::target_fps, 90) << "no monitor has reported a rate";
  // 4294967295 is cut to INT_MAX, 2147483647. The huge effect count names no entries, and the load
  // must still come to an end.
  load_text(R"({"graphic": {"frame_skip": 4294967295, "epge": {"epge_count": 1e18}}})");
  EXPECT_EQ(graphic::frame_skip, unsigned{INT_MAX});
}

TEST_F(Settings, ASlowFrameDoesNotChangeTheSavedPacing) {
  install_hooks();
  load_config();
  // Changes the variable alone, as the game may do while it runs. The save has to write the
  // setting, true, and not this passing state.
  graphic::wait_frame = false;
  EXPECT_EQ(saved()["graphic"]["sync"]["wait_frame"], true);
}

TEST_F(Settings, ANewCanvasSizeWaitsForTheNextStart) {
  // With a canvas in place, the load may not change the size in use. The new one is just kept for
  // the save, without the surplus third number.
  graphic::canvas = std::make_unique<Image>(512, 384);
  load_text(R"({"graphic": {"canvas_size": [640, 480, 7]}})");
  EXPECT_EQ(graphic::canvas_w, 512);
  EXPECT_EQ(saved()["graphic"]["canvas_size"], json::array({640, 480}));
}

TEST_F(Settings, TheNicknameIsRawCodePoints) {
  // Four bytes make one code point, lowest byte first: 41 00 00 00 is A and 2F 04 00 00 is U+042F,
  // Я. The three bytes of "odd" make no whole code point and are dropped. The length, 4 + 4 + 3 =
  // 11, is given because the text contains zero bytes.
  write_text(m_nickname_path, Str("A\0\0\0\x2F\x04\0\0odd", 11));
  load_config();
  EXPECT_EQ(kvt::nickname, U"AЯ");
  kvt::nickname = U"b";
  save_config();
  // An empty nickname is not written, so the file keeps the "b" of the save before.
  kvt::nickname.clear();
  save_config();
  EXPECT_EQ(read_text(m_nickname_path), Str("b\0\0\0", 4));
}
