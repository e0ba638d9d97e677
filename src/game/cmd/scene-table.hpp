#pragma once
#include <span>

#include "util/types.hpp"

class Scene;

struct Scene_entry {
  Str_view name; ///< the scene's own `name()`
  Shared<Scene> (*make)();
};

/// The scenes that the console can open, in the order in which it offers them.
std::span<const Scene_entry> scene_table();
