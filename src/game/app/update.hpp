#pragma once
#include "util/types.hpp"

/// One update step: tasks, hot keys, the top scene, messages and pending errors.
/// It asks the host to exit once no scene is left.
void update_game(Delta_time dt);
