// The game on damaged files: it plays on or stops with an error, and never crashes, hangs or runs out of memory.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <regex>

#include "engine/graphic/epge/epge-chain.hpp"
#include "engine/graphic/epge/epge-registry.hpp"
#include "game/cmd/cmd.hpp"
#include "settings/settings.hpp"
#include "support/expect.hpp"
#include "support/long-run.hpp"
#include "support/vandal.hpp"
#include "tours.hpp"
#include "trial.hpp"
#include "util/error.hpp"
#include "util/file/file-io.hpp"

namespace fs = std::filesystem;

namespace {

using Tour = void (*)(Headless_game&);
/// Damages the install in that folder.
using Harm = std::function<void(const Str& folder, Vandal&)>;

// The names are appended straight to the install folder's path, so that path has to end in a
// slash. Defined above `targets`, these strings are initialized before in_file copies them into
// it.
const Str config_file = "build/configs/config.json";
const Str nickname_file = "build/configs/nickname.dat";
const Str archive_file = "build/resources.zip";
const Str script_file = "build/bin/script.txt";

// The alias has to come before the `drep` that uses it. The last line prints the text that
// none_lets_every_tour_finish looks for, so it should stay the last one: finding it shows that the
// script was read to its end.
constexpr Str_view script = R"(scene game
seed 7
give dummy 3
collider grid
grids 1
spawn enemy.cosmic.hunter 160 90
hp u 500
dmg u 10
copy u 352 90
tp u 100 100
deg u 45
force u 2
flag u ignore_scatter 1
spawn enemy.snake.head 200 40
speed 1 3
direct 1 2
tickrate 120
alias hunter spawn enemy.cosmic.waiter r 20
drep 5 0.1 hunter
timed 0.5 kill u
stats stats.txt 1 0.1
print "the end"
)";

// After each command come 6 x 40 = 240 steps with 6 frames drawn between them, so that whatever
// the script leaves running is updated and drawn too.
void tour_script(Headless_game& game) {
  for (const char* line : {"script script.txt", "script_instant script.txt"}) {
    g_cmd.exec(line);
    for (int frame = 0; frame < 6; ++frame) {
      game.step(40);
      game.draw();
    }
  }
}

/// Some effects act only now and then.
void tour_effects(Headless_game& game) {
  game.run_for(0.1, 4);
}

// The vandal gets the bare file name beside the contents, and the damaged text replaces the file
// in place.
void damage_file(const Str& path, Vandal& vandal) {
  write_text(path, vandal.damage(fs::path(path).filename(), read_text(path)));
}

// The lambda copies `name`, because the result is kept in `targets` long after this call has
// returned.
Harm in_file(const Str& name) {
  return [name](const Str& folder, Vandal& vandal) { damage_file(folder + name, vandal); };
}

/// Puts every post-effect into the settings, and damages them.
void in_effects(const Str& folder, Vandal& vandal) {
  // The global list is borrowed: it gets one effect from each maker, save_epges writes them into
  // `block`, and the list is cleared again. The effects thus reach the game through the settings
  // file and not through what was left in memory.
  for (const auto& maker : get_epge_makers())
    graphic::epges.push_back(maker.second());
  json block;
  save_epges(block);
  graphic::epges.clear();
  // The damage goes into the effects' text before it is put between the braces, so the outer
  // `{"graphic": {"epge": ...}}` stays whole. This file replaces the full settings that
  // play_damaged has written.
  write_text(folder + config_file,
             fmt::format(R"({{"graphic": {{"epge": {}}}}})", vandal.damage("config.json", block.dump())));
}

/// Half of the time the resource folder is there to fall back on, which lacks the files that the build makes.
void in_archive(const Str& folder, Vandal& vandal) {
  damage_file(folder + archive_file, vandal);
  if (vandal.dice().one_in(2)) {
    // create_directory_symlink throws if the name is taken, so an old link or empty folder goes
    // first. Where nothing stands there, `remove` does nothing.
    fs::remove(folder + "resources");
    fs::create_directory_symlink(source_dir() + "resources", folder + "resources");
  }
}

// Gives paths relative to the resource folder, which are also the names inside the archive. The
// pattern may match anywhere in the path, so it needs its own ^ or $ where the place matters.
Strs resources_matching(const Str& pattern) {
  const std::regex matcher(pattern);
  const Str root = source_dir() + "resources/";
  Strs names;
  for (const Str& path : list_files_recursive(root))
    if (fs::is_regular_file(path) && std::regex_search(path.substr(root.size()), matcher))
      names.push_back(path.substr(root.size()));
  // Folders are listed in no particular order. Sorted names let the same seed pick the same file
  // in every run.
  std::ranges::sort(names);
  return names;
}

/// Damages or removes one of the matching resources inside an archive that is itself sound. Where the game chooses
/// among the files of a folder, `whole_folder` gives them all that damage.
Harm in_resource(const Str& pattern, bool whole_folder = false) {
  // The pattern is searched when the harm is done and not when it is made, so filling `targets`
  // does not touch the disk.
  return [=](const Str& folder, Vandal& vandal) {
    const Strs names = resources_matching(pattern);
    const Str chosen = vandal.dice().pick(names);
    const Str damaged = vandal.damage(chosen, read_from_zip(folder + archive_file, chosen));
    // The damage is drawn even if the file is then removed. Its notes still follow in the
    // "installed" remark, so the remark before them tells that the removal took their place.
    const bool removed = vandal.dice().one_in(20);
    if (removed)
      remark("removed instead:");
    // With `whole_folder`, each matching name in the chosen file's folder gets the damaged bytes
    // of the chosen file, not damage of its own. A null pointer removes the entry instead.
    for (const Str& name : names)
      if (name == chosen || (whole_folder && fs::path(name).parent_path() == fs::path(chosen).parent_path()))
        replace_in_zip(folder + archive_file, name, removed ? nullptr : &damaged);
  };
}

/// Damages the bytes of one of the archives that lie inside the resources.
void in_nested_archive(const Str& folder, Vandal& vandal) {
  // A tile map stands for the archive around it: "graphic/images/levels/space/bg.zip/tilemap.json"
  // is cut at its last slash and leaves "graphic/images/levels/space/bg.zip".
  Strs archives = resources_matching(R"(\.zip/tilemap\.json$)");
  for (Str& name : archives)
    name.erase(name.rfind('/'));
  const Str chosen = vandal.dice().pick(archives);
  remark("in " + chosen + ":");
  const Str damaged = vandal.damage_bytes(read_from_zip(folder + archive_file, chosen));
  replace_in_zip(folder + archive_file, chosen, &damaged);
}

// One row of the parameterized test. `name` becomes part of the test's name, so it must be unique
// and made of letters, digits and underscores.
struct Target {
  const char* name;
  Harm harm;
  std::vector<Tour> tours;
  // Goes to run_seeds as the count for a long run, beside the 3 seeds of a short one.
  int long_run_trials;
  /// What the error must name when the game stops with one.
  const char* named_in_errors = nullptr;
};

constexpr const char* tile_map_folder = "graphic/images/levels/space/";

// The resource names are regular expressions, and two rows divide the pictures under /misc/:
// `other_pictures` leaves out the names that go on with "test images", and `menu_pictures` takes
// the png files of that folder.
const Target targets[] = {
    {"settings", in_file(config_file), {tour_menus, tour_levels}, 50},
    {"effect_settings", in_effects, {tour_effects}, 50},
    {"nickname", in_file(nickname_file), {tour_menus}, 10},
    {"script", in_file(script_file), {tour_script}, 30},
    {"archive", in_archive, {tour_menus, tour_levels}, 20},
    {"entities", in_resource("entities.json"), {tour_levels}, 60},
    {"animations", in_resource("animation.json"), {tour_levels}, 50},
    {"menu_lists", in_resource("options.json|list.json"), {tour_menus}, 20},
    {"translations", in_resource("^locales/", true), {tour_menus}, 20},
    {"microfonts", in_resource("microfont"), {tour_patterns}, 30},
    {"tile_maps", in_resource("tilemap.json"), {tour_levels}, 30, tile_map_folder},
    {"tiles", in_resource(R"(\.zip/.*png)"), {tour_levels}, 10, tile_map_folder},
    {"nested_archives", in_nested_archive, {tour_levels}, 20, tile_map_folder},
    {"sprites", in_resource("/sprites/"), {tour_levels}, 20},
    {"palettes", in_resource("/palettes/", true), {tour_menus}, 20},
    {"menu_pictures", in_resource("(logos|screens|HUD|test images)/.*png", true), {tour_menus}, 20},
    {"other_pictures", in_resource("/misc/(?!test images)"), {tour_menus, tour_patterns}, 30},
    {"sounds", in_resource("^audio/"), {tour_sounds}, 30},
};

/// The settings as the game itself writes them, with every key.
Str saved_settings() {
  // A trial is a process of its own, so its settings come back as a file. They are copied into
  // `dir`, which belongs to the caller and is still there when the trial has ended.
  const Temp_dir dir;
  run_trial([&] {
    const Headless_game game;
    save_config();
    fs::copy_file(game.install().path() + config_file, dir.path() + "config.json");
  });
  return read_text(dir.path() + "config.json");
}

/// The error with which a refused trial ended.
Str refusal_of(const Trial& trial) {
  // The added newline lets the search find an error on the very first line as well: "error: x"
  // becomes "\nerror: x", is found at 0 and returned from 1. The last match counts, and without
  // one the result is empty.
  const Str remarks = "\n" + trial.remarks();
  const std::size_t start = remarks.rfind("\nerror: ");
  return start == Str::npos ? Str{} : remarks.substr(start + 1);
}

Trial play_damaged(const Harm& harm, const std::vector<Tour>& tours, unsigned seed) {
  // Made by a trial of its own at the first call and kept for the later ones. It has to happen out
  // here, as a value set inside a trial would be lost with its process.
  static const Str settings = saved_settings();
  const auto install = [&](const Str& folder) {
    constexpr std::u32string_view nickname = U"Ёжик in the fog";
    write_text(folder + config_file, settings);
    // The file holds the raw 32-bit characters without a terminator: 15 characters make 60 bytes.
    write_text(folder + nickname_file, {reinterpret_cast<const char*>(nickname.data()), 4 * nickname.size()});
    write_text(folder + script_file, script);
    // A copy and not a link, because the harm may write to the archive and would otherwise damage
    // the one in the build folder for the other tests.
    fs::copy_file(build_dir() + "resources.zip", folder + archive_file);
    Vandal vandal(seed);
    harm(folder, vandal);
    // This remark comes after the harm, so its presence proves that the damage was done before the
    // trial ended.
    remark("installed " + vandal.notes());
  };
  return run_trial([&] {
    Headless_game game(install, seed);
    for (const Tour tour : tours)
      tour(game);
    // Saving comes last, so that settings read from damaged files must also survive being written.
    save_config();
  });
}

// The control for the tests below: without harm every tour must finish, or a stop in a damaged
// game would prove nothing about the damage.
TEST(Damage, none_lets_every_tour_finish) {
  const Trial trial = play_damaged([](const Str&, Vandal&) {},
                                   {tour_menus, tour_levels, tour_patterns, tour_sounds, tour_effects, tour_script}, 1);
  EXPECT_EQ(trial.end, Trial::End::finished) << trial;
  EXPECT_NE(trial.output.find(": the end"), Str::npos) << "the script has not run: " << trial;
}

class Damaged : public testing::TestWithParam<Target> {};

TEST_P(Damaged, ends_in_a_running_game_or_an_error) {
  const Target& target = GetParam();
  std::map<Trial::End, int> ends;
  for (const unsigned seed : test::run_seeds(3, target.long_run_trials)) {
    const Trial trial = play_damaged(target.harm, target.tours, seed);
    ++ends[trial.end];
    // An error thrown by the harm itself would also end the trial as refused and pass for the
    // game's own. Without the "installed" remark the trial therefore counts as a failure.
    ASSERT_NE(trial.remarks().find("installed"), Str::npos) << trial;
    EXPECT_TRUE(trial.end == Trial::End::finished || trial.end == Trial::End::refused)
        << "KVT_SEED=" << seed << ": " << trial;
    if (trial.end == Trial::End::refused && target.named_in_errors) {
      EXPECT_TRUE(has_text(refusal_of(trial), target.named_in_errors)) << "KVT_SEED=" << seed << ": " << trial;
    }
  }
  // Indexing the map adds a zero for an end that did not occur.
  fmt::print("{} played on, {} stopped with an error\n", ends[Trial::End::finished], ends[Trial::End::refused]);
}

INSTANTIATE_TEST_SUITE_P(, Damaged, testing::ValuesIn(targets), [](const auto& target) { return target.param.name; });

} // namespace
