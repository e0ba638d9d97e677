// Whatever happens to a save, the next start finds settings that load.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "core/game-settings.hpp"
#include "game/scene/scene-graphic.hpp"
#include "game/scene/scene-mgr.hpp"
#include "settings/settings.hpp"
#include "support/dice.hpp"
#include "support/game/headless-game.hpp"
#include "support/long-run.hpp"
#include "trial.hpp"
#include "util/error.hpp"

namespace fs = std::filesystem;

namespace {

/// What a player has chosen: one value in each of the two files.
struct Choice {
  Str hud;
  utf32 nickname;

  void save() const {
    hud_name = hud;
    kvt::nickname = nickname;
    save_config();
  }
};

const Choice old_choice{"roman", U"the old name"};
const Choice new_choice{"hex", utf32(100, U'ж')};

void kill_self_after(long microseconds) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  timer_t timer{};
  const itimerspec delay{.it_interval = {}, .it_value = {.tv_sec = 0, .tv_nsec = 1 + 1000 * microseconds}};
  kvt::require(timer_create(CLOCK_MONOTONIC, &event, &timer) == 0 && timer_settime(timer, 0, &delay, nullptr) == 0,
               "no timer");
}

/// A write beyond this many bytes of any file raises SIGXFSZ, or fails as on a full disk while that is ignored.
void limit_file_size(rlim_t bytes) {
  const rlimit limit{bytes, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &limit);
}

/// Root may write anywhere until it gives up that power.
void obey_file_permissions() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct powers[_LINUX_CAPABILITY_U32S_3]{};
  syscall(SYS_capget, &header, powers);
  powers[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
  kvt::require(syscall(SYS_capset, &header, powers) == 0, "cannot give up root's powers");
}

class Saving : public testing::Test {
protected:
  void SetUp() override {
    const Trial first = with_settings([] { old_choice.save(); });
    ASSERT_EQ(first.end, Trial::End::finished) << first;
  }

  void TearDown() override { fs::permissions(folder(), fs::perms::owner_all); }

  Str folder() const { return m_install.path() + "build/configs"; }

  /// A start that reads the settings, and then the work.
  static Trial with_settings(const std::function<void()>& work) {
    return run_trial([&] {
      open_shipped_archive();
      load_config();
      work();
    });
  }

  /// The two files are replaced one after the other, so each may be of another save.
  static void expect_settings_of(const std::vector<Choice>& saves) {
    const Trial next_start = with_settings([&] {
      kvt::require(std::ranges::count(saves, hud_name, &Choice::hud) == 1, "the HUD is {}", hud_name);
      kvt::require(std::ranges::count(saves, kvt::nickname, &Choice::nickname) == 1, "the nickname is lost");
    });
    EXPECT_EQ(next_start.end, Trial::End::finished) << next_start;
  }

  /// The game starts, and warns of the failed save when the graphics settings close.
  void expect_game_to_survive(void (*obstruct)()) {
    const auto install = [&](const Str& game_folder) {
      fs::create_directory_symlink(folder(), game_folder + "build/configs");
      fs::create_symlink(build_dir() + "resources.zip", game_folder + "build/resources.zip");
      obstruct();
    };
    const Trial trial = run_trial([&] {
      Headless_game game(install, 1);
      hud_name = new_choice.hud;
      open_scene<Scene_graphic>();
      game.step();
      game.press(kvt::keycode::escape);
      kvt::require(game.scene_name() == "msgbox enter", "no warning");
    });
    EXPECT_EQ(trial.end, Trial::End::finished) << trial;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder()), {}), 2) << "a temporary file is left";
    expect_settings_of({old_choice});
  }

private:
  Temp_install m_install;
};

TEST_F(Saving, killed_at_a_random_moment) {
  for (const unsigned seed : test::run_seeds(8, 500)) {
    const Trial trial = with_settings([seed] {
      kill_self_after(Dice(seed).below(30'000));
      for (;;) {
        new_choice.save();
        old_choice.save();
      }
    });
    ASSERT_EQ(trial.end, Trial::End::killed) << trial;
    expect_settings_of({old_choice, new_choice});
  }
}

TEST_F(Saving, killed_in_the_middle_of_either_file) {
  const auto nickname_size = new_choice.nickname.size() * sizeof(char32_t);
  for (const rlim_t bytes : {rlim_t{0}, nickname_size / 2, nickname_size + 1}) {
    const Trial trial = with_settings([bytes] {
      limit_file_size(bytes);
      new_choice.save();
    });
    ASSERT_EQ(trial.end, Trial::End::killed) << trial;
    expect_settings_of({old_choice, new_choice});
  }
}

TEST_F(Saving, to_a_full_disk) {
  expect_game_to_survive([] {
    std::signal(SIGXFSZ, SIG_IGN);
    limit_file_size(1000);
  });
}

TEST_F(Saving, to_a_read_only_folder) {
  fs::permissions(folder(), fs::perms::owner_read | fs::perms::owner_exec);
  expect_game_to_survive(obey_file_permissions);
}

} // namespace
