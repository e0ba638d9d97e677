#pragma once
/// How much the endurance tests do, and from which seed. docs/testing.md describes both variables.
#include <vector>

namespace test {

/// `brief`, or `thorough` when KVT_LONG is set.
int run_length(int brief, int thorough);

/// As many seeds as `run_length` says, counting up from KVT_SEED or else from 1.
std::vector<unsigned> run_seeds(int brief, int thorough);

} // namespace test
