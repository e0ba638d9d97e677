#include <stdexcept>

#include "core/resources.hpp"
#include "engine/graphic/animation/anim-io.hpp"
#include "engine/sound/sound-mgr.hpp"
#include "game/cmd/cmd-maker.hpp"
#include "game/cmd/families.hpp"
#include "game/cmd/words.hpp"
#include "game/cmd/world-access.hpp"
#include "game/level/level-mgr.hpp"
#include "game/level/level-table.hpp"
#include "util/error.hpp"
#include "util/str-util.hpp"

namespace {

/// The level that `restart` started last.
Str g_restart_level;

void start_level(const Str& name) {
  const Level_entry* level = find_level(name);
  if (!level)
    throw std::out_of_range("no such level");
  kvt::level_mgr->set_level(level->maker);
}

/// Whatever points into the old data goes first, so a broken file leaves an empty world and nothing that dangles.
void reload_game_data(Entity_mgr& entities) {
  kvt::level_mgr->drop_level();
  entities.clear();
  entities.forget_types();
  forget_entity_kinds();
  kvt::sound_mgr->remove_all();

  init_archive();
  load_anims();
  try {
    entities.register_types();
  } catch (...) {
    // A level that started on half of the kinds would fail in mid-game.
    entities.forget_types();
    throw;
  }
}

void cmd_levels(Cmd& cmd, const Strs&) {
  Str text = "Avaliable game levels:\n";
  for (const Level_entry& level : g_game_levels)
    text += fmt::format("- {}\n", level.name);
  cmd.print(text);
}

void cmd_level(Cmd& cmd, const Strs& words) {
  kvt::require(words.size() > 1, "need more arguments in level command");
  kvt::require(game_entities().has_types(), "данные игры не загружены: исправьте файлы и выполните restart");
  const Str name = str_tolower(words[1]);
  start_level(name);
  cmd.print(fmt::format("Level \"{}\" selected", name));
}

Strs complete_level(const Strs& words) {
  return words.size() > 2 ? Strs{} : propose(words[0], names_of(g_game_levels), words, 1);
}

void cmd_restart(Cmd& cmd, const Strs&) {
  Entity_mgr& entities = game_entities();
  // A restart that has failed has dropped the level, so the next one goes by the name kept from the one before.
  if (entities.has_types())
    g_restart_level = str_tolower(kvt::level_mgr->level_name());
  reload_game_data(entities);
  start_level(g_restart_level);
  cmd.print(fmt::format("Level \"{}\" restarted", g_restart_level));
}

constexpr auto commands = std::to_array<Cmd_maker::Row>({
    {"levels", "print list of all game-levels", cmd_levels},
    {"level", "select level by level name (seed levels command output). example: level tutorial", cmd_level,
     complete_level},
    {"restart", "restart current game-level & reload resources", cmd_restart},
});

} // namespace

void cmd_level_init(Cmd& cmd) {
  add_commands(cmd, commands);
}

Snapshot save_restart_level() {
  return Snapshot(g_restart_level);
}

void restore_restart_level(const Snapshot& saved) {
  g_restart_level = saved.get<Str>();
}
