/*
 * Two console commands that list and set the status flags of one entity. Both work through
 * `g_entity_flags`, where each entry joins a name to a getter and a setter on `m_status`, so an
 * entry added there reaches the listing, the setting and the completion at once.
 */
#include <algorithm>

#include "game/cmd/cmd-maker.hpp"
#include "game/cmd/families.hpp"
#include "game/cmd/words.hpp"
#include "game/cmd/world-access.hpp"
#include "game/entity/entity-flags.hpp"
#include "util/error.hpp"

namespace {

void cmd_flags(Cmd& cmd, const Strs& words) {
  const Entity& entity = named_entity(words);
  cmd.print(fmt::format("флаги объекта \"{}\":", entity.m_name));
  for (const Entity_flag& flag : g_entity_flags)
    if (flag.get(entity.m_status))
      cmd.print(fmt::format("* {}", flag.name));
}

void cmd_flag(Cmd& cmd, const Strs& words) {
  // `words[2]` and `words[3]` are read below unchecked, so they depend on the 4 asked for here.
  Entity& entity = named_entity(words, 4);
  const Str& name = words[2];
  const auto* flag = std::ranges::find(g_entity_flags, name, &Entity_flag::name);
  kvt::require(flag != g_entity_flags.end(), "не найден флаг с названием \"{}\"", name);
  // Only the exact word "0" clears the flag; "1", "00" and "off" all set it.
  const bool value = words[3] != "0";
  flag->set(entity.m_status, value);
  cmd.print(fmt::format("флаг {} объекта \"{}\" = {:d}", name, entity.m_name, value));
}

Strs complete_flag(const Strs& words) {
  if (words.size() < 2)
    return {};
  // Once a value follows, the name no longer narrows the list.
  return propose("flag " + words[1], names_of(g_entity_flags), words.size() > 3 ? Strs{} : words, 2);
}

constexpr auto commands = std::to_array<Cmd_maker::Row>({
    {"flags", "flags <uid> - показывает флаги объекта", cmd_flags},
    {"flag", "flag <uid> <flag_name> <1/0> - настраивает конкретные флаги объекта", cmd_flag, complete_flag},
});

} // namespace

void cmd_flag_init(Cmd& cmd) {
  add_commands(cmd, commands);
}
