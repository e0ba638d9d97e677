// Prints the variant of the drawing code that this processor takes: avx512, avx2 or plain.
// It asks the processor as the dispatch does, so under an emulator it answers for the emulated processor.

#include <cstdio>

int main() {
#ifdef __x86_64__
  __builtin_cpu_init();
  const char* variant = __builtin_cpu_supports("avx512f") ? "avx512"
                        : __builtin_cpu_supports("avx2")  ? "avx2"
                                                          : "plain";
#else
  const char* variant = "plain";
#endif
  std::puts(variant);
}
