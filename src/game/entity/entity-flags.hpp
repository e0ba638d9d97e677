#pragma once

#include <array>

#include "game/entity/entity-status.hpp"
#include "util/types.hpp"

/// One status bit under the name that the console knows it by.
struct Entity_flag {
  Str_view name;
  void (*set)(Entity_status&, bool);
  bool (*get)(Entity_status);
};

/// In the order in which the console lists them. `removed`, `remove_out_of_screen` and `no_damage` have no row.
extern const std::array<Entity_flag, 37> g_entity_flags;
