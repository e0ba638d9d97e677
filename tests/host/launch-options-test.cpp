/*
 * Checks what parse_args makes of argument lists, partly in the settings it returns and partly in
 * the window title and queued tasks.
 */
#include "host/launch-options.hpp"

#include <gtest/gtest.h>

#include "core/game-settings.hpp"
#include "core/hooks.hpp"
#include "core/task.hpp"

TEST(LaunchOptions, ReadsTheSeed) {
  // Letter case matters, and a missing or unreadable value gives 0, not an absent seed. The short
  // form wins over the long one and the first of several over later ones; -1 wraps round.
  const std::vector<std::pair<Strs, std::optional<std::uint32_t>>> cases{
      {{}, {}},
      {{"-S", "4", "stray"}, {}},
      {{"-s", " 42x"}, 42},
      {{"--seed"}, 0},
      {{"-s", "abc"}, 0},
      {{"--seed", "5", "-s", "7", "-s", "9"}, 7},
      {{"-s", "-1"}, 0xFFFF'FFFF},
  };
  for (const auto& [args, seed] : cases)
    EXPECT_EQ(parse_args(args).seed, seed) << testing::PrintToString(args);
}

TEST(LaunchOptions, AnOffsetMayBeNegative) {
  const Launch_settings settings = parse_args({"-ox", "-100"});
  EXPECT_EQ(settings.window_x, -100);
  EXPECT_EQ(settings.window_y, 240);
}

TEST(LaunchOptions, AValueMayAlsoBeAnOptionAndFullScreenComesLast) {
  std::vector<bool> requests;
  kvt::set_fullscreen = [&](bool mode) { requests.push_back(mode); };
  // "-f" serves both as the title and as an option. Full screen is requested last although "-w"
  // follows it.
  parse_args({"-t", "-f", "-w"});
  EXPECT_EQ(kvt::window_title, "-f");
  kvt::task_mgr.update(0);
  kvt::task_mgr.update(0);
  EXPECT_EQ(requests, (std::vector{false, true}));

  parse_args({"--title"});
  EXPECT_EQ(kvt::window_title, "KVT");
}

TEST(LaunchOptions, FindsTheLaunchDirectory) {
  for (const char* path : {"", "game", "./game", "/game"})
    EXPECT_EQ(launch_dir(path), "./") << path;
  EXPECT_EQ(launch_dir("/usr/games/bin/game"), "/usr/games/bin/");
}
