#pragma once
#include "support/game/running-game.hpp"

/// Flies a fresh space level into its first fight with three hunters: a typical moment, for pictures and benchmarks.
void play_to_a_fight(Running_game& game);
