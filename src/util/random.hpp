#pragma once
// All the game's randomness. One seed reproduces every sequence, so which generator a caller draws from,
// and in what order, is part of its behaviour.

#include <array>
#include <atomic>

#include "util/types.hpp"

/// The state of a generator without a lock. Two threads may draw the same number, but never race.
/// A hot loop may `load` it, step a local copy and `store` that back.
template <class Word>
class Rand_state {
public:
  constexpr explicit Rand_state(Word start) : m_word(start) {}

  Word load() const { return m_word.load(std::memory_order_relaxed); }

  /// Returns `word`.
  Word store(Word word) {
    m_word.store(word, std::memory_order_relaxed);
    return word;
  }

private:
  std::atomic<Word> m_word;
};

inline constinit Rand_state<std::uint32_t> rand_fast_engine{1};
inline constinit Rand_state<std::uint32_t> rand_fast_engine2{1};
inline constinit Rand_state<std::uint32_t> rand_real_engine2{1};
inline constinit Rand_state<std::uint32_t> rand_real_fast_engine{1};
inline constinit Rand_state<std::uint8_t> rand_byte_counter{0};

extern const std::array<std::uint8_t, 256> rand_byte_table;

namespace kvt {

/// The last seed in effect.
inline constinit std::atomic<std::uint32_t> rand_seed = 1;

} // namespace kvt

/// Reseeds every generator. A seed of 0 means 97997.
void set_rand_seed(std::uint32_t seed);

// The recurrences, for callers that own a state.

inline constexpr std::uint32_t minstd_modulus = 0x7FFF'FFFF;

/// The minimal standard generator: x * 48271 mod (2^31 - 1).
constexpr std::uint32_t minstd_next(std::uint32_t x) {
  const std::uint64_t product = std::uint64_t{x} * 48271;
  // 2^31 is 1 modulo 2^31 - 1, so the high bits fold onto the low ones without a division.
  const auto folded = static_cast<std::uint32_t>((product & minstd_modulus) + (product >> 31));
  return folded >= minstd_modulus ? folded - minstd_modulus : folded;
}

/// The short generator of `rand_real_fast`: 0 to 32766, in short cycles.
constexpr std::uint32_t short_rand_next(std::uint32_t x) {
  return (x * 8253729U + 2396403U) % 32767U;
}

/// The four words of a xorshift128 generator, newest first.
using Xorshift_state = std::array<std::uint32_t, 4>;

constexpr std::uint32_t xorshift128(Xorshift_state& s) {
  const std::uint32_t t = s[3] ^ (s[3] << 11);
  s = {s[0] ^ (s[0] >> 19) ^ t ^ (t >> 8), s[0], s[1], s[2]};
  return s[0];
}

// Generators that take their own lock.

/// Uniform in [min, max]; needs min <= max.
int rand_int(int min, int max);

/// Uniform in [min, max]; needs min <= max.
unsigned rand_uint(unsigned min, unsigned max);

/// Uniform in [min, max), in 2^24 steps.
real rand_real(real min, real max);

/// Steps `rand_fast_engine3`, the enemies' source of random bits, and returns its new state.
std::uint32_t rand_fast3_step();

// Generators without a lock, for per-pixel and per-particle work.

/// Steps `rand_fast_engine` and returns its new state.
inline std::uint32_t rand_fast_step() {
  return rand_fast_engine.store(minstd_next(rand_fast_engine.load()));
}

/// Steps `rand_fast_engine2` and returns its new state.
inline std::uint32_t rand_fast2_step() {
  return rand_fast_engine2.store(minstd_next(rand_fast_engine2.load()));
}

/// Steps `rand_real_fast_engine` and returns its new state.
inline std::uint32_t rand_real_fast_step() {
  return rand_real_fast_engine.store(short_rand_next(rand_real_fast_engine.load()));
}

/// In [0, max]; needs max < 2^32 - 1.
inline unsigned rand_fast(unsigned max) {
  return rand_fast_step() % (max + 1);
}

/// In [0, max).
inline real rand_real_fast(real max = 1) {
  return max * (1.f / 32767.f) * static_cast<real>(rand_real_fast_step());
}

/// In [0, 1), in 2^24 steps, from `rand_real_engine2`.
real rand_real_unlocked();

/// The next entry of `rand_byte_table`.
inline std::uint8_t rand_byte() {
  const std::uint8_t position = rand_byte_counter.load();
  rand_byte_counter.store(static_cast<std::uint8_t>(position + 1));
  return rand_byte_table[position];
}

inline bool rand_bool() {
  return (rand_byte() & 1) != 0;
}
