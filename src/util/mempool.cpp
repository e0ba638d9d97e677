/*
 * Ends pooled objects at release and keeps the byte counts that all pools share.
 */
#include "util/mempool.hpp"

#include "util/log.hpp"

Mem_pool::~Mem_pool() {
  release();
  print_used_bytes();
}

void Mem_pool::release() {
  // The objects lie in the arena, so they end before it.
  for (const auto& finalizer : m_finalizers)
    finalizer.run(finalizer.object);
  m_finalizers.clear();
  m_arena.release();
  m_allocated_bytes = 0;
}

void Mem_pool::add_used_bytes(std::int32_t amount) {
  const std::uint32_t total = used_bytes += static_cast<std::uint32_t>(amount);
  std::uint32_t peak = max_used_bytes;
  // A failed exchange reloads `peak`, so a higher one from another thread ends the loop.
  while (total > peak && !max_used_bytes.compare_exchange_weak(peak, total)) {
  }
}

void Mem_pool::print_used_bytes() {
  constexpr float bytes_per_mb = 1024 * 1024;
  const std::uint32_t peak = max_used_bytes;
  log_debug("max mem usage in pool: {} ({:.3f} mb)", peak, static_cast<float>(peak) / bytes_per_mb);
}
