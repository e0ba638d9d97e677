#include <gtest/gtest.h>

#include "util/platform.hpp"

int main(int argc, char** argv) {
  flush_denormals_to_zero();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
