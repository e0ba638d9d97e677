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

/// Where every generator stands, and the last seed: what a test puts back when it ends.
struct Rand_states {
  std::array<std::uint32_t, 10> words;

  bool operator==(const Rand_states&) const = default;
};

Rand_states save_rand_states();
void restore_rand_states(const Rand_states& states);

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
  constexpr std::uint32_t modulus = 32767;
  const std::uint32_t sum = x * 8253729U + 2396403U; // wraps at 2^32
  // 2^15 is 1 modulo 2^15 - 1, so two folds bring the sum below twice the modulus without a division.
  std::uint32_t folded = (sum & modulus) + (sum >> 15);
  folded = (folded & modulus) + (folded >> 15);
  return folded >= modulus ? folded - modulus : folded;
}

/// What `rand_real_fast` makes of a new state of `short_rand_next`: in [0, max).
constexpr real short_rand_real(std::uint32_t state, real max = 1) {
  return max * (1.f / 32767.f) * static_cast<real>(state);
}

/// `a * b` modulo 2^31 - 1, for `a` and `b` below that. The first fold leaves less than twice the modulus and the
/// second less than the modulus, as only a product of 0 is a multiple of the prime modulus.
constexpr std::uint32_t minstd_product(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t product = a * b;
  const auto folded = static_cast<std::uint32_t>((product & minstd_modulus) + (product >> 31));
  return (folded & minstd_modulus) + (folded >> 31);
}

/// The next `count` states of the minimal standard generator after `state`, which must be below the modulus. Each is
/// the state times a power of the factor, so that none has to wait for the one before.
template <std::size_t count>
std::array<std::uint32_t, count> minstd_ahead(std::uint32_t state) {
  static constexpr auto powers = [] {
    std::array<std::uint32_t, count> made{};
    std::uint32_t power = 1;
    for (std::uint32_t& entry : made)
      entry = power = minstd_next(power);
    return made;
  }();
  std::array<std::uint32_t, count> states;
  for (std::size_t i = 0; i < count; ++i)
    states[i] = minstd_product(state, powers[i]);
  return states;
}

/// The states of a minimal standard generator from a word of any value, worked out a block ahead.
class Minstd_queue {
public:
  explicit Minstd_queue(std::uint32_t word) : m_state(word) {}

  /// What `minstd_next` of the state would be.
  std::uint32_t next() {
    if (m_next == m_block.size()) {
      m_block = minstd_ahead<block_size>(reduced_state());
      m_next = 0;
    }
    return m_state = m_block[m_next++];
  }

  /// The next `count` values of `next`, at once.
  template <std::size_t count>
  std::array<std::uint32_t, count> take() {
    const auto states = minstd_ahead<count>(reduced_state());
    m_state = states.back();
    m_next = m_block.size();
    return states;
  }

  /// The word it started from until the first `next`.
  std::uint32_t state() const { return m_state; }

private:
  static constexpr std::size_t block_size = 32;

  /// Only a word that never came from the generator can be above the modulus.
  std::uint32_t reduced_state() const { return m_state < minstd_modulus ? m_state : m_state % minstd_modulus; }

  std::array<std::uint32_t, block_size> m_block{};
  std::size_t m_next = block_size;
  std::uint32_t m_state;
};

/// The states of `short_rand_next` from a word of any value, looked up, which breaks the chain of multiplications.
/// From any state the generator runs into a cycle of at most 298 states within 458 steps, so a short list holds them.
class Short_rand_path {
public:
  explicit Short_rand_path(std::uint32_t word) : m_state(word) {
    for (std::uint32_t& state : m_path)
      state = word = short_rand_next(word);
    // The last state is on the cycle, and so is the one a cycle before it.
    const std::size_t last = m_path.size() - 1;
    std::size_t cycle = 1;
    while (m_path[last - cycle] != m_path[last])
      ++cycle;
    std::size_t start = 0;
    while (m_path[start] != m_path[start + cycle])
      ++start;
    m_loop = start;
    m_end = start + cycle;
  }

  /// What `short_rand_next` of the state would be.
  std::uint32_t next() {
    m_state = m_path[m_next];
    m_next = m_next + 1 == m_end ? m_loop : m_next + 1;
    return m_state;
  }

  /// The word it started from until the first `next`.
  std::uint32_t state() const { return m_state; }

private:
  /// Room for the longest run into a cycle and then that cycle twice.
  std::array<std::uint32_t, 458 + 2 * 298> m_path;
  std::size_t m_next = 0;
  std::size_t m_loop;
  std::size_t m_end;
  std::uint32_t m_state;
};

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
  return short_rand_real(rand_real_fast_step(), max);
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
