/*
 * Console commands that give the player abilities, list or remove them, and bring a dead player
 * back. Those that need a ship get it from `get_player`, which raises an error without a live one,
 * while `cmd_resurect` asks `live_player`, since for it a missing ship is the normal case.
 */
#include "core/abilities.hpp"
#include "game/cmd/cmd-maker.hpp"
#include "game/cmd/families.hpp"
#include "game/cmd/words.hpp"
#include "game/cmd/world-access.hpp"
#include "game/entity/player/ability/ability-dummy.hpp"
#include "game/entity/player/player.hpp"
#include "game/entity/util/play-area.hpp"
#include "util/error.hpp"
#include "util/str-util.hpp"

namespace {

// Also bounds the upgrade loop in `make_ability`, which makes one call for each level above the
// first.
constexpr int max_ability_level = 1000;

/// A dead ship stays the game's player, but to the commands it is none.
Player* live_player() {
  Player* player = find_player();
  return player && player->m_status.live ? player : nullptr;
}

Player& get_player() {
  Player* player = live_player();
  kvt::require(player, "нужен игрок");
  return *player;
}

Unique<Ability> make_ability(int id, int level) {
  // `Ability_dummy` is the one class built here, so any other id is refused, even if the ability
  // table knows its name.
  kvt::require(id == Ability_dummy::ID, "незарегистрированный id способности ({})", id);
  auto ability = std::make_unique<Ability_dummy>();
  // Starts at 1 because a new ability needs no upgrade for the first level: level 3 calls
  // `on_upgrade` twice, level 1 not at all.
  for (int i = 1; i < level; ++i)
    ability->on_upgrade();
  return ability;
}

void cmd_give(Cmd& cmd, const Strs& words) {
  kvt::require(words.size() > 1, "нужно название способности");
  const Str& name = words[1];
  const int level = words.size() > 2 ? s2n<int>(words[2]) : 1;
  kvt::require(level >= 1 && level <= max_ability_level, "уровень способности должен быть от 1 до {}",
               max_ability_level);
  // Found before the ability is made, so without a live player nothing is built.
  Player& player = get_player();
  player.give_ability(make_ability(ability_id_by_name(name), level));
  cmd.print(fmt::format("игроку назначена способность \"{}\" {} уровня", name, level));
}

Strs complete_give(const Strs& words) {
  return propose(words[0], names_of(kvt::ability_table), words, 1);
}

void cmd_clear_abilities(Cmd& cmd, const Strs&) {
  get_player().clear_abilities();
  cmd.print("все способности игрока удалены");
}

void cmd_abilities(Cmd& cmd, const Strs&) {
  const auto& abilities = get_player().abilities();
  Str text = abilities.empty() ? "у игрока нет способностей" : "способности игрока:\n";
  for (const auto& [id, ability] : abilities)
    text += fmt::format("- {} ур. {}\n", ability_name_by_id(id), ability->level());
  cmd.print(text);
}

void cmd_resurect(Cmd& cmd, const Strs&) {
  if (live_player()) {
    cmd.print("игрок и так живой");
    return;
  }
  // Makes a new entity of the player kind in place of reviving the old one, so it needs room in
  // the world like any spawn.
  room_for_entity().make_required(nullptr, player_kind, canvas_centre());
  cmd.print("игрок воскрешён");
}

constexpr auto commands = std::to_array<Cmd_maker::Row>({
    {"give", "give <ability_name> <level> - даёт игроку способность", cmd_give, complete_give},
    {"clear_abilities", "убирает все способности у игрока", cmd_clear_abilities},
    {"abilities", "показать все способности, которые сейчас есть у игрока", cmd_abilities},
    {"resurect", "воскрешает игрока", cmd_resurect},
});

} // namespace

void cmd_player_init(Cmd& cmd) {
  add_commands(cmd, commands);
}
