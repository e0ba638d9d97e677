#include "settings/settings.hpp"

#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <filesystem>

#include "core/game-settings.hpp"
#include "core/hooks.hpp"
#include "core/locale.hpp"
#include "core/paths.hpp"
#include "core/timing.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "support/expect.hpp"
#include "support/paths.hpp"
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

class Settings : public testing::Test {
protected:
  static void install_hooks() {
    kvt::load_palette = [](const Str& path) { graphic::palette_file = path; };
    kvt::set_gamma = [](double gamma) { graphic::gamma = gamma; };
    kvt::rebind_key = [](kvt::keycode key, int scancode) {
      kvt::keys_info.insert(kvt::keys_info.begin(), {key, U"", scancode});
    };
  }

  void load_text(Str_view text) {
    write_text(m_path, text);
    load_config();
  }

  json saved() {
    save_config();
    return json::parse(read_text(m_path));
  }

  Temp_install m_install;
  Str m_path = kvt::cur_dir + kvt::config_file_name;
  Str m_nickname_path = kvt::cur_dir + kvt::nickname_file_name;
};

} // namespace

TEST_F(Settings, AMissingFileIsCreatedAndMeansAFirstStart) {
  load_config();
  EXPECT_EQ(read_text(m_path), "{}\n");
  EXPECT_TRUE(first_start);
  EXPECT_TRUE(std::filesystem::is_directory(m_install.path() + "build/screenshots"));
}

TEST_F(Settings, EverythingSurvivesALoadAndASave) {
  install_hooks();
  load_text(customised);
  EXPECT_EQ(find_key_info(kvt::keycode::fullscreen)->scancode, 12);
  EXPECT_EQ(graphic::frame_time, 1.0 / 144);
  save_config();
  EXPECT_EQ(read_text(m_path), json::parse(customised).dump(2));

  // Absent keys leave their variables alone, and a save writes each of them.
  load_text(R"({"first_start": false, "graphic": {"resize_mode": 3, "sync": {"target_fps": 144}}})");
  json expected = json::parse(customised);
  expected.erase("unknown");
  expected["path"].erase("locale");
  expected["graphic"].erase("mine");
  EXPECT_EQ(saved(), expected);
}

TEST_F(Settings, AStartThatFailsEarlyLosesNothing) {
  load_text(customised);
  install_hooks();
  kvt::locale_path = kvt::default_locale_path;
  graphic::set_vsync(true);
  EXPECT_EQ(saved(), json::parse(customised));
}

TEST_F(Settings, AnInvalidFileStopsTheLoadAndStaysUntouched) {
  install_hooks();
  for (const char* text : {"", "{", "[]", R"({"game": null})", R"({"graphic": {"sync": {"vsync": 1}}})",
                           R"({"graphic": {"canvas_size": [640]}})", R"({"input": {"up": "w"}})"}) {
    EXPECT_ANY_THROW(load_text(text)) << text;
    save_config();
    EXPECT_EQ(read_text(m_path), text);
  }
}

TEST_F(Settings, KeysAreAppliedInTheOrderOfTheFormat) {
  // A member of the wrong type stops the read: what it leaves applied shows the order.
  EXPECT_ANY_THROW(load_text(R"({"graphic": {"draw_border": false, "resize_mode": "x", "show_fps": true}})"));
  EXPECT_FALSE(graphic::draw_border);
  EXPECT_FALSE(graphic::show_fps);
  EXPECT_ANY_THROW(
      load_text(R"({"graphic": {"sync": {"disable_frame_limit": true, "target_fps": "x", "cpu_safe": true}}})"));
  EXPECT_TRUE(graphic::disable_frame_limit);
  EXPECT_FALSE(graphic::cpu_safe);
}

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
  const rlimit small{100, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  const Str settings_error = error_of(&save_config);
  kvt::nickname = utf32(100, U'я');
  const Str nickname_error = error_of(&save_config);
  setrlimit(RLIMIT_FSIZE, &limit);

  EXPECT_EQ(settings_error, "error while saving JSON-file \"" + m_path + "\"");
  EXPECT_EQ(nickname_error, "bad file for writing data");
  EXPECT_EQ(read_text(m_path), customised);
  EXPECT_EQ(read_text(m_nickname_path), "old!");
  EXPECT_EQ(list_files_recursive(kvt::cur_dir + kvt::config_dir).size(), 2U);
}

TEST_F(Settings, HostileNumbersAreTamed) {
  load_text(R"({"graphic": {"frame_skip": -1, "sync": {"target_fps": 0}}})");
  EXPECT_EQ(graphic::frame_skip, 0U);
  EXPECT_EQ(graphic::target_fps, 90) << "no monitor has reported a rate";
  load_text(R"({"graphic": {"frame_skip": 4294967295, "epge": {"epge_count": 1e18}}})");
  EXPECT_EQ(graphic::frame_skip, unsigned{INT_MAX});
}

TEST_F(Settings, ASlowFrameDoesNotChangeTheSavedPacing) {
  install_hooks();
  load_config();
  graphic::wait_frame = false;
  EXPECT_EQ(saved()["graphic"]["sync"]["wait_frame"], true);
}

TEST_F(Settings, ANewCanvasSizeWaitsForTheNextStart) {
  graphic::canvas = std::make_unique<Image>(512, 384);
  load_text(R"({"graphic": {"canvas_size": [640, 480, 7]}})");
  EXPECT_EQ(graphic::canvas_w, 512);
  EXPECT_EQ(saved()["graphic"]["canvas_size"], json::array({640, 480}));
}

TEST_F(Settings, TheNicknameIsRawCodePoints) {
  write_text(m_nickname_path, Str("A\0\0\0\x2F\x04\0\0odd", 11));
  load_config();
  EXPECT_EQ(kvt::nickname, U"AЯ");
  kvt::nickname = U"b";
  save_config();
  kvt::nickname.clear();
  save_config();
  EXPECT_EQ(read_text(m_nickname_path), Str("b\0\0\0", 4));
}
