// Random damage seldom hits the one number that matters, so the long run goes through all numbers of the gameplay
// files.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "core/resources.hpp"
#include "engine/graphic/animation/anim-io.hpp"
#include "game/entity/entity-mgr.hpp"
#include "support/game/running-game.hpp"
#include "support/long-run.hpp"
#include "support/vandal.hpp"
#include "tours.hpp"
#include "trial.hpp"
#include "util/error.hpp"

namespace fs = std::filesystem;

namespace {

const Str entities_file = "scripts/gameplay/entities.json";
const Str animations_file = "scripts/gameplay/animation.json";
// The first one also supplies the member names for in_the_tile_maps_are_refused_by_name.
const Str tile_maps[] = {"bg", "galaxy 1", "galaxy 2", "galaxy 3"};

Str tile_map_archive(const Str& name) {
  return "graphic/images/levels/space/" + name + ".zip";
}

// Reads the source resources and not the built archive. There a name such as "bg.zip" is a folder,
// so "/tilemap.json" can simply follow it.
json shipped(const Str& file) {
  return json::parse(read_text(source_dir() + "resources/" + file));
}

/// The places of the numbers, by the innermost key that is no mere index.
std::map<Str, Strs> numbers_by_key(const json& document) {
  std::map<Str, Strs> places;
  const json flat = document.flatten();
  for (const auto& leaf : flat.items()) {
    if (!leaf.value().is_number())
      continue;
    // Cuts the indices from the end and then takes the last part: "/ship/size/0" becomes
    // "/ship/size" and is filed under "size", together with "/ship/size/1" and the sizes of other
    // objects.
    const Str named = leaf.key().substr(0, leaf.key().find_last_not_of("/0123456789") + 1);
    places[named.substr(named.rfind('/') + 1)].push_back(leaf.key());
  }
  return places;
}

// Clears the entities before their types are forgotten, then registers the types anew and spawns
// the player again, who went with the rest. If `animations` is null, those already loaded stay.
void fight_with(Running_game& game, const json& animations, const json& entities) {
  kvt::entity_mgr->clear();
  kvt::entity_mgr->forget_types();
  if (!animations.is_null())
    read_anims(animations);
  kvt::entity_mgr->register_types(entities);
  game.spawn(player_kind, {256, 300});
  fight_every_kind(game);
}

void try_extremes(const Str& file, const Strs& places) {
  Running_game game(Running_game::Start::arena);
  // The values probe the edges of the number types: 2e9 still fits a 32-bit int, 3e38 still fits a
  // float, and -1e300 fits a double but neither of the others.
  for (const double value : {0.0, -1.0, 1e-30, 2e9, 3e38, -1e300}) {
    remark(fmt::format("{} = {}", places.front(), value));
    // Each value starts from a fresh copy, and all places of the key get it at once. The game
    // itself is kept for all six values, so it must also recover from the round before.
    json document = shipped(file);
    for (const Str& place : places)
      document[json::json_pointer(place)] = value;
    // A kvt::Error is a fair answer to such a number and is merely noted. Another exception or a
    // crash keeps the trial from finishing.
    try {
      if (file == entities_file)
        fight_with(game, {}, document);
      else
        fight_with(game, document, shipped(entities_file));
    } catch (const kvt::Error& error) {
      remark(error.what());
    }
  }
}

TEST(Extreme_numbers, in_the_gameplay_files_break_nothing) {
  std::vector<std::pair<Str, Strs>> cases;
  for (const Str& file : {entities_file, animations_file})
    for (const auto& key : numbers_by_key(shipped(file)))
      cases.emplace_back(file, key.second);
  // There are as many seeds in the long run as cases, and the remainder maps successive seeds to
  // successive cases. With 40 cases, seed 85 takes case 5.
  for (const unsigned seed : test::run_seeds(1, static_cast<int>(cases.size()))) {
    const auto& chosen = cases[seed % cases.size()];
    const Trial trial = run_trial([&] { try_extremes(chosen.first, chosen.second); });
    EXPECT_EQ(trial.end, Trial::End::finished) << "KVT_SEED=" << seed << ": " << trial;
  }
}

/// The game reads the space background from an archive in which one tile map has these numbers.
void try_tile_map_extremes(const Str& key) {
  const Running_game game(Running_game::Start::arena);
  const Str resources = "resources.zip";
  // Beside the values above come 0.5, which is no whole number, and the two ends of the 32-bit
  // int.
  for (const double value : {0.0, -1.0, 0.5, 1e-30, 2e9, -2147483648.0, 2147483647.0, 3e38, -1e30, -1e300})
    for (const Str& name : tile_maps) {
      const Str description = tile_map_archive(name) + "/tilemap.json";
      remark(fmt::format("{}: {} = {}", description, key, value));
      json document = shipped(description);
      const Strs places = numbers_by_key(document)[key];
      for (const Str& place : places)
        document[json::json_pointer(place)] = value;
      const Str text = document.dump();
      // A fresh copy undoes the change of the round before, so one tile map at a time is odd. From
      // the second round on the file exists and has to be overwritten.
      fs::copy_file(build_dir() + "resources.zip", resources, fs::copy_options::overwrite_existing);
      replace_in_zip(resources, description, &text);
      kvt::archive = std::make_unique<Archive>(resources);
      try {
        draw_space_background();
      } catch (const kvt::Error& error) {
        remark(error.what());
        const Str named = fmt::format("{}: tilemap.json: \"", tile_map_archive(name));
        const Str& message = error.message();
        // For "bg" the message must hold `graphic/images/levels/space/bg.zip: tilemap.json: "` and
        // the key in quotes. If it does not, `require` throws out of this handler and the trial
        // does not finish. Drawing without an error is accepted too.
        kvt::require(message.find(named) != Str::npos && message.find('"' + key + '"') != Str::npos,
                     "the error names not the tile map and its member");
      }
    }
}

TEST(Extreme_numbers, in_the_tile_maps_are_refused_by_name) {
  // Every tile map has the same members.
  Strs keys;
  for (const auto& key : numbers_by_key(shipped(tile_map_archive(tile_maps[0]) + "/tilemap.json")))
    keys.push_back(key.first);
  for (const unsigned seed : test::run_seeds(1, static_cast<int>(keys.size()))) {
    const Str& key = keys[seed % keys.size()];
    const Trial trial = run_trial([&] { try_tile_map_extremes(key); });
    EXPECT_EQ(trial.end, Trial::End::finished) << "KVT_SEED=" << seed << ": " << trial;
  }
}

} // namespace
