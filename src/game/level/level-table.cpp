/*
 * Maps level names to functions that construct the levels, so a level can be picked by a string.
 */
#include "game/level/level-table.hpp"

#include <algorithm>

#include "game/level/level-empty.hpp"
#include "game/level/level-space.hpp"
#include "game/level/level-tutorial.hpp"

const std::array<Level_entry, 3> g_game_levels{{
    {"space", make_level<Level_space>},
    {"tutorial", make_level<Level_tutorial>},
    {"empty", make_level<Level_empty>},
}};

// The match is case-sensitive. The result points into the global table and must not be freed.
const Level_entry* find_level(std::string_view name) {
  const auto row = std::ranges::find(g_game_levels, name, &Level_entry::name);
  return row == g_game_levels.end() ? nullptr : &*row;
}
