#pragma once
// The names by which the console knows the player's abilities.

#include <array>

#include "util/types.hpp"

struct Ability_name {
  int id;
  Str_view name;
};

namespace kvt {

inline constexpr std::array<Ability_name, 3> ability_table{{{2, "invisiblity"}, {3, "powershoot"}, {1, "dummy"}}};

} // namespace kvt

/// Throws `kvt::Error` for an unknown id.
Str ability_name_by_id(int id);

/// Throws `kvt::Error` for an unknown name.
int ability_id_by_name(const Str& name);
