#pragma once
#include <array>
#include <string_view>

#include "game/level/level.hpp"

struct Level_entry {
  std::string_view name; ///< `Level::name` in lower case
  Shared<Level> (*maker)();
};

/// Every level, in the order in which the console lists them.
extern const std::array<Level_entry, 3> g_game_levels;

/// The row with exactly that name, or null.
const Level_entry* find_level(std::string_view name);
