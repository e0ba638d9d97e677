/*
 * Searches one small table in either direction: id 3 gives "powershoot", and that name gives 3. A
 * miss ends in `kvt::fail`.
 */
#include "core/abilities.hpp"

#include "util/error.hpp"

Str ability_name_by_id(int id) {
  for (const auto& ability : kvt::ability_table)
    if (ability.id == id)
      return Str(ability.name);
  kvt::fail("не удалось найти имя способности с id = {}", id);
}

int ability_id_by_name(const Str& name) {
  for (const auto& ability : kvt::ability_table)
    if (ability.name == name)
      return ability.id;
  kvt::fail("не удалось найти id способности с именем \"{}\"", name);
}
