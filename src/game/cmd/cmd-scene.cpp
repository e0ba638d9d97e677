/*
 * Console commands that open a scene by name, go back through the open ones and list them.
 * `make_scene` looks the name up in the scene table and builds the scene, and `kvt::scene_mgr`
 * then takes it over.
 */
#include <algorithm>

#include "game/cmd/cmd-maker.hpp"
#include "game/cmd/families.hpp"
#include "game/cmd/scene-table.hpp"
#include "game/cmd/words.hpp"
#include "game/scene/scene-mgr.hpp"
#include "util/error.hpp"

namespace {

/// The scene of that name, made now. An error names the scene, and for one that cannot be built, why not.
Shared<Scene> make_scene(const Str& name) {
  // Kept in a local because `row` points into it until `make` has returned.
  const auto table = scene_table();
  const auto row = std::ranges::find(table, name, &Scene_entry::name);
  kvt::require(row != table.end(), "error while going to scene \"{}\"", name);
  try {
    return row->make();
  } catch (const kvt::Error& error) {
    kvt::fail("error while going to scene \"{}\": {}", name, error.message());
  } catch (const std::exception& error) {
    kvt::fail("error while going to scene \"{}\": {}", name, error.what());
  }
}

void cmd_scene(Cmd&, const Strs& words) {
  kvt::require(words.size() > 1, "need args for scene_select");
  Str name = join_words(words, 1);
  // `join_words` leaves a separator at the end, which would spoil the exact match in `make_scene`.
  // A name may span several words.
  name.pop_back();
  // The scene is built before `add` is entered, so one that fails to build leaves the open scenes
  // as they were.
  kvt::scene_mgr.add(make_scene(name));
}

Strs complete_scene(const Strs& words) {
  return propose(words[0], names_of(scene_table()), words, 1);
}

void cmd_scene_back(Cmd&, const Strs& words) {
  const int count = words.size() > 1 ? std::stoi(words[1]) : 1;
  // Must come before the cast, which would turn -1 into a huge unsigned count.
  kvt::require(count >= 0, "число сцен не должно быть меньше 0");
  kvt::scene_mgr.back(static_cast<unsigned>(count));
}

void cmd_scene_order(Cmd& cmd, const Strs&) {
  Str text = "\nScenes:\n";
  int number = 0;
  for (const Shared<Scene>& scene : kvt::scene_mgr.scenes())
    text += fmt::format("{}. {}\n", ++number, scene->name());
  cmd.print(text);
}

constexpr auto commands = std::to_array<Cmd_maker::Row>({
    {"scene", "scene <name> - select game scene", cmd_scene, complete_scene},
    {"scene_back", "scene_back <num> - goto previous x<num> scenes", cmd_scene_back},
    {"scene_order", "print list of current scenes", cmd_scene_order},
});

} // namespace

void cmd_scene_init(Cmd& cmd) {
  add_commands(cmd, commands);
}
