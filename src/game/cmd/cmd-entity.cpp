/*
 * Console commands that make, copy, kill, count and erase the entities of the running game, and
 * choose its collision resolver. Each command function gets the words of its line with the
 * command's name at index 0, so arguments start at 1. The functions check those words and then act
 * on the entity manager that `game_entities` or `room_for_entity` hands them. The table at the end
 * ties names to functions, and `cmd_entity_init` registers it.
 */
#include <algorithm>

#include "game/cmd/cmd-maker.hpp"
#include "game/cmd/families.hpp"
#include "game/cmd/words.hpp"
#include "game/cmd/world-access.hpp"
#include "game/entity/collider/colliders.hpp"
#include "util/error.hpp"
#include "util/str-util.hpp"

namespace {

/// As `parse_pos`, but "r" for a coordinate makes that one random.
Vec parse_spawn_pos(const Strs& words) {
  // `parse_pos` reads the line first, and a random coordinate then replaces its half of the
  // answer. For `spawn x r 40` the x comes from `rnd_screen_pos` and the y stays as parsed.
  Vec pos = parse_pos(words);
  // Both coordinates must be there for "r" to count here: `spawn x r` has three words, so the
  // answer of `parse_pos` stands.
  const auto is_random = [&words](std::size_t i) { return words.size() > 3 && str_tolower(words[i]) == "r"; };
  if (is_random(2))
    pos.x = rnd_screen_pos().x;
  if (is_random(3))
    pos.y = rnd_screen_pos().y;
  return pos;
}

/// Some kinds, like explosions, take effect and leave no entity of their own.
Entity& make_entity(Entity* master, const Str& kind, Vec pos) {
  // A null from `make` becomes an error, so the callers can use the reference without a test of
  // their own.
  Entity* entity = room_for_entity().make(master, kind, pos);
  kvt::require(entity, "не удалось получить управляющий объект для \"{}\"", kind);
  return *entity;
}

void cmd_spawn(Cmd& cmd, const Strs& words) {
  kvt::require(words.size() > 1, "не задано имя объекта в команде spawn");
  room_for_entity(); // outside a game or in a full one, before the random place takes its numbers
  const Vec pos = parse_spawn_pos(words);
  // Assigned only once the entity exists, so a failed spawn keeps the uid of the one before.
  g_last_spawn_uid = make_entity(nullptr, words[1], pos).m_uid;
  cmd.print(fmt::format("entity \"{}\" spawned at {} uid: {}", words[1], pos_text(pos), g_last_spawn_uid));
}

Strs complete_spawn(const Strs& words) {
  return words.size() > 2 ? Strs{} : propose("spawn", entity_kinds(), words, 1);
}

void cmd_copy(Cmd& cmd, const Strs& words) {
  Entity& source = named_entity(words);
  const Vec pos = parse_pos(words);
  // Uid and position are read before this, so an error in either leaves no half-made copy behind.
  Entity& copy = make_entity(&source, source.m_name, {});
  copy.m_status = source.m_status;
  copy.m_phys = source.m_phys;
  // Must follow the copying of `m_phys`, which would otherwise put the source's own position back.
  copy.m_phys.pos = pos;
  cmd.print(fmt::format("объект {} скопирован на координаты {} UID={}", source.m_name, pos_text(pos), copy.m_uid));
}

void cmd_kill(Cmd& cmd, const Strs& words) {
  kvt::require(words.size() > 1, "недостаточно параметров");
  const Uid uid = parse_uid(words[1]);
  const auto& slots = game_entities().entities();
  // The search goes by uid alone and does not ask whether the entity is still live.
  const auto slot = std::ranges::find(slots, uid, &Entity::m_uid);
  kvt::require(slot != slots.end(), "не удалось убить объект с UID = {}", uid);
  (*slot)->kill();
  // The name is read after `kill()`, so this relies on the entity staying in its slot past that
  // call.
  cmd.print(fmt::format("killed entity \"{}\" uid: {}", (*slot)->m_name, uid));
}

Strs complete_kill(const Strs& words) {
  // Tests the pointer itself, so that completion outside a game gives an empty list and no error.
  if (words.size() > 2 || !kvt::entity_mgr)
    return {};
  Strs uids;
  for (const Entity* entity : kvt::entity_mgr->entities())
    if (entity->m_status.live)
      uids.push_back(std::to_string(entity->m_uid));
  return propose("kill", uids, words, 1);
}

void cmd_clear_entities(Cmd& cmd, const Strs&) {
  game_entities().erase_entities();
  cmd.print("all entities erased");
}

/// The bound counts those made since the last step and the dying too, so a world that it calls full can hold fewer
/// live entities: then the answer gives both.
void cmd_lives(Cmd& cmd, const Strs&) {
  const Entity_mgr& entities = game_entities();
  Str answer = fmt::format("активных объектов: {}", entities.live_count());
  if (entities.is_full())
    answer += fmt::format(", мест занято: {} из {}", entities.occupied_count(), Entity_mgr::max_live);
  cmd.print(answer);
}

void cmd_collided(Cmd& cmd, const Strs&) {
  // Counts entities that carry the flag, not pairs: two flagged entities give 2.
  const auto touches = [](const Entity* entity) { return entity->m_status.collided; };
  cmd.print(fmt::format("столкновений {}", std::ranges::count_if(game_entities().entities(), touches)));
}

void cmd_collider(Cmd& cmd, const Strs& words) {
  kvt::require(words.size() > 1, "need more parameters for collider command");
  // The new resolver is made before `set_collider` is entered, so a failure in making it leaves
  // the current one at work.
  game_entities().set_collider(make_collider(words[1]));
  cmd.print(fmt::format("selected \"{}\" collision resolver", words[1]));
}

Strs complete_collider(const Strs& words) {
  return propose(words[0], names_of(g_colliders), words, 1);
}

constexpr auto commands = std::to_array<Cmd_maker::Row>({
    {"spawn", "spawn <entity> <x> <y> - make entity on x/y pos.If x/y not defined, use random on-screen pos", cmd_spawn,
     complete_spawn},
    {"copy", "copy <uid> <x/y> - создаёт компию объекта.Без парамерта <x/y> создаёт в любом месте", cmd_copy},
    {"kill", "kill <uid> - kill entity by entity-uid.If uid not defined, kill last spawned", cmd_kill, complete_kill},
    {"clear_entities", "erase all entities from game", cmd_clear_entities},
    {"lives", "показать все живые объекты", cmd_lives},
    {"collided", "показывает число столкнувшихся объектов", cmd_collided},
    {"collider", "collider <name> set collision resolver", cmd_collider, complete_collider},
});

} // namespace

void cmd_entity_init(Cmd& cmd) {
  add_commands(cmd, commands);
}
