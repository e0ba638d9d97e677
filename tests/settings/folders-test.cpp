// The folders that the settings name are made at start, or the start stops with an error that names them.
#include <filesystem>

#include "core/paths.hpp"
#include "settings/settings.hpp"
#include "support/expect.hpp"
#include "support/paths.hpp"
#include "util/file/file-io.hpp"

namespace fs = std::filesystem;

namespace {

class Start_folders : public testing::Test {
protected:
  // Writes a settings file that holds just the two folders, then loads it. The doubled braces are
  // fmt's escapes for literal ones. The paths go into the JSON unescaped, so they may contain no
  // quotes or backslashes.
  void load_with_paths(const Str& screenshots, const Str& replays) {
    write_text(kvt::cur_dir + kvt::config_file_name,
               fmt::format(R"({{"path": {{"screenshots": "{}", "replays_dir": "{}"}}}})", screenshots, replays));
    load_config();
  }

  Temp_install m_install;
};

// One path ends in a slash and the other does not, and none of their parents exist at first.
TEST_F(Start_folders, are_made_with_their_parents) {
  load_with_paths("./../a/b/shots/", "./../c/d/replays");
  EXPECT_TRUE(fs::is_directory(kvt::cur_dir + "../a/b/shots"));
  EXPECT_TRUE(fs::is_directory(kvt::cur_dir + "../c/d/replays"));
  // A folder that is there, also behind a link, is taken as it is.
  fs::create_directory_symlink(kvt::cur_dir + "../a", kvt::cur_dir + "../link");
  // Through the link, "./../link/b/shots/" is the a/b/shots made above, so this load finds both
  // folders in place.
  EXPECT_NO_THROW(load_with_paths("./../link/b/shots/", "./../c/d/replays/"));
}

TEST_F(Start_folders, stop_the_start_with_the_setting_and_the_path_when_something_is_in_the_way) {
  write_text(kvt::cur_dir + "../file", "x");
  fs::create_symlink(kvt::cur_dir + "../nowhere", kvt::cur_dir + "../dangling");
  struct Case {
    const char* screenshots;
    const char* replays;
    const char* setting;
    const char* folder;
    const char* reason;
  };
  // In each row one setting is at fault and the other could be made. The last row puts the file
  // higher up, where a parent folder should be.
  const Case cases[] = {
      {"./../file/", "./../replays/", R"("path"."screenshots")", "./../file/", "a file is in the way"},
      {"./../shots/", "./../file", R"("path"."replays_dir")", "./../file", "a file is in the way"},
      {"./../dangling/", "./../replays/", R"("path"."screenshots")", "./../dangling/", "a link"},
      {"./../shots/", "./../dangling", R"("path"."replays_dir")", "./../dangling", "a link"},
      {"./../file/below/", "./../replays/", R"("path"."screenshots")", "./../file/below/", ""},
  };
  for (const Case& blocked : cases) {
    const Str error = error_of([&] { load_with_paths(blocked.screenshots, blocked.replays); });
    // The message joins kvt::cur_dir and the setting as it was typed, so "./../file/" shows up
    // unshortened.
    EXPECT_TRUE(has_text(error, fmt::format("setting {}: cannot make the folder \"{}{}\"", blocked.setting,
                                            kvt::cur_dir, blocked.folder)));
    EXPECT_TRUE(has_text(error, blocked.reason));
  }
}

} // namespace
