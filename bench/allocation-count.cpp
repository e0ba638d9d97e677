/*
 * Replaces the global `operator new` and `operator delete` with ones over `malloc` and `free`,
 * counting each thread's calls of `new` in a counter of its own.
 */
#include "allocation-count.hpp"

#include <cstdlib>
#include <new>

namespace {

constinit thread_local std::size_t allocations = 0;

} // namespace

std::size_t allocation_count() {
  return allocations;
}

void* operator new(std::size_t size) {
  ++allocations;
  // `malloc(0)` may return null, which would pass for a failure here.
  if (void* memory = std::malloc(size == 0 ? 1 : size))
    return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
  std::free(memory);
}
