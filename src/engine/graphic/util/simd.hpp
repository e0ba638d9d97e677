#pragma once
/// Portable helpers for the few loops that are worth vectorising by hand.
#include <cstdint>
#include <cstring>

/// Compiles a function again for AVX2, or for AVX-512 as well; the processor's version is chosen at start-up.
/// That choice is made before the thread sanitizer is ready, so its builds go without, and so does
/// Clang, which cannot do this for templates.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__) && !defined(__clang__)
#define KVT_ALSO_FOR_AVX2 __attribute__((target_clones("avx2", "default")))
#define KVT_ALSO_FOR_AVX512 __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define KVT_ALSO_FOR_AVX2
#define KVT_ALSO_FOR_AVX512
#endif

namespace simd {

using Bytes4 = std::uint8_t __attribute__((vector_size(4)));
using Bytes8 = std::uint8_t __attribute__((vector_size(8)));
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Bytes32 = std::uint8_t __attribute__((vector_size(32)));
using Floats8 = float __attribute__((vector_size(32)));

/// Reads a vector or a number from memory of any alignment.
template <class T>
T load(const void* from) {
  T value;
  std::memcpy(&value, from, sizeof value);
  return value;
}

template <class T>
void store(void* to, T value) {
  std::memcpy(to, &value, sizeof value);
}

} // namespace simd
