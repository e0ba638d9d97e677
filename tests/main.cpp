#include <gtest/gtest.h>

#include "support/program-state.hpp"
#include "util/platform.hpp"
#if KVT_TESTS_OF_THE_GAME
#include "support/game/game-state.hpp"
#endif

int main(int argc, char** argv) {
  flush_denormals_to_zero();
  testing::InitGoogleTest(&argc, argv);
  // Each test leaves the program as it found it, so that a program passes run whole, shuffled or repeated.
  testing::UnitTest::GetInstance()->listeners().Append(new test::State_keeper({
    &test::save_program_state,
#if KVT_TESTS_OF_THE_GAME
        &test::save_game_state,
#endif
  }));
  return RUN_ALL_TESTS();
}

#if defined(__SANITIZE_THREAD__)
/// OpenAL hands data to its own mixer through atomics, which the sanitizer cannot see in a prebuilt library.
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:libopenal.so.1\n";
}
#endif
