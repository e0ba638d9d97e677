#pragma once
#include "support/program-state.hpp"

namespace test {

/// The state of the game layer: the scene stack, the console, the on-screen messages and the objects of the running
/// game. The scenes go first, before what they may still use.
void save_game_state(Saved_state& state);

} // namespace test
