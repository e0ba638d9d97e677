#include <gtest/gtest.h>

#include "util/platform.hpp"

int main(int argc, char** argv) {
  flush_denormals_to_zero();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

#if defined(__SANITIZE_THREAD__)
/// OpenAL hands data to its own mixer through atomics, which the sanitizer cannot see in a prebuilt library.
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:libopenal.so.1\n";
}
#endif
