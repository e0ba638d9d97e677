/*
 * Scales endurance tests by environment variables, where merely setting KVT_LONG counts, whatever
 * its value.
 */
#include "support/long-run.hpp"

#include <cstdlib>
#include <numeric>

#include "util/str-util.hpp"

namespace test {

int run_length(int brief, int thorough) {
  return std::getenv("KVT_LONG") ? thorough : brief;
}

std::vector<unsigned> run_seeds(int brief, int thorough) {
  const char* first = std::getenv("KVT_SEED");
  std::vector<unsigned> seeds(run_length(brief, thorough));
  // KVT_SEED=7 with a length of 3 gives 7, 8, 9.
  std::iota(seeds.begin(), seeds.end(), first ? s2n<unsigned>(first) : 1);
  return seeds;
}

} // namespace test
