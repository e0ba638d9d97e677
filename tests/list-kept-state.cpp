// Prints what the tests' state keeper knows of the program-wide state, for tools/check-kept-state: a line
// "kept NAMES" for each thing that it keeps, then a line "alone NAME: REASON" for each variable that it leaves alone.
#include <fmt/core.h>

#include "support/game/game-state.hpp"
#include "support/program-state.hpp"

int main() {
  test::Saved_state state;
  test::save_program_state(state);
  test::save_game_state(state);
  for (const Str& name : state.names())
    fmt::print("kept {}\n", name);
  for (const auto& [name, reason] : test::program_state_left_alone())
    fmt::print("alone {}: {}\n", name, reason);
}
