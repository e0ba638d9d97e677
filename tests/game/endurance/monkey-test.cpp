/*
 * Plays the game at random and in repeated rounds, each run in a trial with a limit on its
 * processor time. The random tests build a game on a small settings file, let a Monkey act until a
 * goal or a time is reached, and leave a summary among the remarks. The memory test plays fixed
 * rounds and compares the heap before and after them. Inside a trial a broken rule is raised with
 * kvt::require, and outside expect_finished turns the trial's end into a test result together with
 * the seed.
 */
#include "monkey.hpp"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <filesystem>

#include "core/game-settings.hpp"
#include "core/hooks.hpp"
#include "engine/sound/sound-mgr.hpp"
#include "game/cmd/cmd.hpp"
#include "game/entity/player/player.hpp"
#include "settings/settings.hpp"
#include "support/long-run.hpp"
#include "trial.hpp"
#include "util/error.hpp"
#include "util/veci.hpp"

// Declared by hand and called only where __SANITIZE_ADDRESS__ is defined, so other builds do not
// need the symbol.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

using kvt::keycode;

constexpr int cpu_seconds = 600;

// The names must equal those that scene_name() gives, for they are looked up in the monkey's frame
// counts. A misspelt name would keep the search going until its patience ends.
const Strs all_scenes{"BGP select",  "CMD",          "EPGE",       "EPGE config", "EPGE list",     "HUD select",
                      "Scene_dummy", "debug",        "difficulty", "game",        "game options",  "game over",
                      "game pause",  "gamma",        "graphic",    "input",       "loading",       "locale select",
                      "main menu",   "msgbox enter", "nickname",   "options",     "palette select"};

/// The archive has to be in the install, where the console's `restart` looks for it.
std::function<void(const Str&)> install_with(const Str& config) {
  return [config](const Str& folder) {
    write_text(folder + "build/configs/config.json", config);
    std::filesystem::create_symlink(build_dir() + "resources.zip", folder + "build/resources.zip");
  };
}

// Sets the canvas and nothing else: {37, 23} gives `{"graphic": {"canvas_size": [37, 23]}}`.
Str first_start_on(Veci canvas) {
  return fmt::format(R"({{"graphic": {{"canvas_size": [{}, {}]}}}})", canvas.x, canvas.y);
}

Str summary(const Monkey& monkey) {
  Str text = fmt::format("{:.0f} s; frames:", monkey.time());
  for (const auto& [scene, count] : monkey.frames())
    text += fmt::format(" {} {},", scene, count);
  return text;
}

void expect_finished(const Trial& trial, unsigned seed) {
  if (trial.end == Trial::End::finished)
    fmt::print("{}", trial.remarks());
  else
    ADD_FAILURE() << "KVT_SEED=" << seed << ": " << trial;
}

TEST(Monkey, reaches_every_scene) {
  for (const unsigned seed : test::run_seeds(1, 4)) {
    const auto play = [seed] {
      // Measured in the monkey's own time, where 3600 s are 864,000 steps, so a slow machine does
      // not shorten the search. The processor limit applies besides.
      constexpr Seconds patience = 3600;
      Headless_game game(install_with(first_start_on({160, 120})), seed);
      kvt::sound_device_error = true; // no key opens the message box
      // Flights of under 0.05 s, fewer than 12 steps, leave nearly all of the time to the menus.
      Monkey monkey(game, seed, /*longest_flight=*/0.05);
      // A scene counts once it has been drawn. One that opens and closes between two frames is
      // still missing.
      while (!std::ranges::all_of(all_scenes, [&](const Str& scene) { return monkey.frames().contains(scene); })) {
        kvt::require(monkey.time() < patience, "some scene is out of reach: {}", summary(monkey));
        monkey.act();
      }
      remark(summary(monkey));
    };
    expect_finished(run_trial(play, cpu_seconds), seed);
  }
}

class Monkey_on_canvas : public testing::TestWithParam<Veci> {};

TEST_P(Monkey_on_canvas, breaks_nothing_and_leaves_settings_that_load) {
  const Veci size = GetParam();
  for (const unsigned seed : test::run_seeds(1, 4)) {
    const auto play = [&] {
      Headless_game game(install_with(first_start_on(size)), seed);
      // The width goes into the seed, so that the canvases see different play: seed 2 gives 2512
      // at a width of 512 and 2037 at 37.
      Monkey monkey(game, seed * 1000 + size.x, /*longest_flight=*/4);
      while (monkey.time() < test::run_length(15, 150))
        monkey.act();
      // Whatever settings the random play has left are written and read back, and an error in
      // either keeps the trial from finishing.
      save_config();
      load_config();
      remark(summary(monkey));
    };
    expect_finished(run_trial(play, cpu_seconds), seed);
  }
}

INSTANTIATE_TEST_SUITE_P(, Monkey_on_canvas,
                         testing::Values(Veci{512, 384}, Veci{1, 1}, Veci{37, 23}, Veci{321, 243}, Veci{3000, 5},
                                         Veci{1023, 719}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

// The result is signed because the heap may also shrink between two calls. The sanitizer brings
// its own allocator, which mallinfo2 knows nothing of. In the plain build, hblkhd adds the large
// blocks that malloc maps separately and uordblks leaves out.
std::ptrdiff_t heap_in_use() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<std::ptrdiff_t>(__sanitizer_get_current_allocated_bytes());
#else
  const auto heap = mallinfo2();
  return static_cast<std::ptrdiff_t>(heap.uordblks + heap.hblkhd);
#endif
}

// Returns at once if the scene is already on top, and gives up after 300 tries of 0.1 s, which is
// 30 s of game time.
void wait_for_scene(Headless_game& game, const Str& name) {
  for (int tries = 0; game.scene_name() != name; ++tries) {
    kvt::require(tries < 300, "\"{}\" is on top, not \"{}\"", game.scene_name(), name);
    game.run_for(0.1, 24);
  }
}

/// From the main menu through a fight, a death and a second try back to the main menu.
void play_one_game(Headless_game& game) {
  game.press(keycode::enable, 2);
  wait_for_scene(game, "game");
  // The restart happens with enemies already spawned, and the same two are spawned again for the
  // fight after it.
  for (const char* line : {"spawn enemy.cosmic.hunter 200 50", "spawn enemy.snake.head 300 50", "restart",
                           "spawn enemy.cosmic.hunter 200 50", "spawn enemy.snake.head 300 50"})
    g_cmd.exec(line);
  game.hold(keycode::shoot);
  game.run_for(2, 60);
  find_player()->kill();
  wait_for_scene(game, "game over");
  game.press(keycode::enable);
  wait_for_scene(game, "game");
  game.press(keycode::escape);
  game.press(keycode::up, 2);
  game.press(keycode::enable);
  wait_for_scene(game, "main menu");
  // Sounds still held by the manager would otherwise count as memory that the round has kept.
  kvt::sound_mgr->remove_all();
}

TEST(Repeated_games, take_no_more_memory) {
  const auto play = [] {
    constexpr int games_to_fill_caches = 2;
    // The limit is for all counted games together. Over 60 games it allows about 273 bytes each,
    // so even a small leak in every round shows.
    constexpr std::ptrdiff_t allowed_growth = 16 * 1024;
    Headless_game game(install_with(Str(Headless_game::returning_player)), 1);
    need_tutorial = autoswith_bgp = false;
    for (int i = 0; i < games_to_fill_caches; ++i)
      play_one_game(game);
    // Measured after the first rounds, whose lasting allocations are not growth.
    const std::ptrdiff_t before = heap_in_use();
    const int games = test::run_length(3, 60);
    for (int i = 0; i < games; ++i)
      play_one_game(game);
    const std::ptrdiff_t growth = heap_in_use() - before;
    remark(fmt::format("{} bytes in use, and {} more after {} games", before, growth, games));
    kvt::require(growth <= allowed_growth, "the heap has grown");
  };
  expect_finished(run_trial(play, cpu_seconds), 1);
}

} // namespace
