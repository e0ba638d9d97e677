#pragma once

#include <atomic>
#include <memory_resource>
#include <new>
#include <utility>

#include "util/types.hpp"

/// An arena for many short-lived objects of any types. They end together, when the pool is released.
/// One pool serves one thread at a time.
class Mem_pool {
public:
  /// Bytes of pooled objects that exist now in all pools, and the most there ever were.
  static inline constinit std::atomic<std::uint32_t> used_bytes = 0;
  static inline constinit std::atomic<std::uint32_t> max_used_bytes = 0;

  Mem_pool() = default;
  ~Mem_pool();
  Mem_pool(const Mem_pool&) = delete;
  Mem_pool& operator=(const Mem_pool&) = delete;

  /// Places a new `T`. The pool owns it, and the pointer is good until `release`.
  /// The owner may build another `T` in its place; that one is then destroyed at release.
  template <class T, class... Args>
  T* new_object(Args&&... args) {
    m_allocated_bytes += sizeof(T);
    T* object = new (m_arena.allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
    add_used_bytes(sizeof(T));
    m_finalizers.push_back({object, &finalize<T>});
    return object;
  }

  /// Destroys every object, the oldest first, and returns the memory. The pool can be used again.
  void release();

  /// Bytes placed since the last release.
  std::uint64_t allocated_bytes() const { return m_allocated_bytes; }

  static void add_used_bytes(std::int32_t amount);

  /// Logs the program-wide peak.
  static void print_used_bytes();

private:
  struct Finalizer {
    void* object;
    void (*run)(void*);
  };

  template <class T>
  static void finalize(void* object) {
    std::launder(static_cast<T*>(object))->~T();
    add_used_bytes(-static_cast<std::int32_t>(sizeof(T)));
  }

  static constexpr std::size_t first_buffer_size = 65536;

  std::uint64_t m_allocated_bytes = 0;
  std::pmr::monotonic_buffer_resource m_arena{first_buffer_size};
  std::vector<Finalizer> m_finalizers;
};
