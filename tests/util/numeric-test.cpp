/*
 * Holds the random generators, timers, maths and memory pool to exact results. The generators are
 * compared step by step with the standard library or with their recurrence written out, so a
 * faster implementation must still give the same sequence. Generator states, the chosen delay
 * function and the pool's totals are shared by the whole process, so what ran earlier can matter.
 */
#include <chrono>
#include <climits>
#include <numeric>
#include <random>
#include <vector>

#include "support/expect.hpp"
#include "util/delay.hpp"
#include "util/math.hpp"
#include "util/mempool.hpp"
#include "util/random.hpp"
#include "util/timer.hpp"
#include "util/vec.hpp"

TEST(Random, FastEnginesAreMinstdAfterTenWarmUpSteps) {
  // The standard engine also takes a multiple of its modulus as 1.
  for (const std::uint32_t seed : {1U, 12345U, 2147483647U, 4294967294U, 4294967295U}) {
    // One seed sets all three engines, and each keeps its own state: every round takes one
    // reference output and one step of each.
    set_rand_seed(seed);
    std::minstd_rand reference(seed);
    reference.discard(10);
    for (int i = 0; i < 1000; ++i) {
      const auto expected = reference();
      // The bound is inclusive, so 99 means a remainder by 100.
      ASSERT_EQ(rand_fast(99), expected % 100) << seed;
      ASSERT_EQ(rand_fast2_step(), expected) << seed;
      ASSERT_EQ(rand_fast3_step(), expected) << seed;
    }
  }
}

// Needs generators that nothing in the process has seeded or drawn from.
TEST(Random, FirstDrawsFollowTheRules) {
  // Unseeded, every state is 1, so the first output is 48271.
  EXPECT_EQ(rand_uint(10, 10 + 999'999), 10 + 48270 / 2147U);
  // This range is as wide as the engine's own, 1 to 2147483646, so the output is only shifted:
  // 48271 - 1 - 5.
  EXPECT_EQ(rand_int(-5, -5 + 2147483645), -5 + 48270);
  EXPECT_EQ(rand_real(0, 1), 380.f / (1 << 24));
  EXPECT_EQ(rand_real_unlocked(), 380.f / (1 << 24));
  // From state 1 the sum is 10650132, which leaves 857.
  EXPECT_EQ(rand_real_fast_step(), (8253729U + 2396403U) % 32767U);
  EXPECT_EQ(rand_byte(), 216);
  EXPECT_TRUE(rand_bool()); // 149

  // The newest word stands first in the state.
  Xorshift_state marsaglia{88675123, 521288629, 362436069, 123456789};
  EXPECT_EQ(xorshift128(marsaglia), 3701687786U);
  EXPECT_EQ(xorshift128(marsaglia), 458299110U);
}

TEST(Random, LookedUpShortStatesFollowTheRecurrenceFromEveryStart) {
  // Every state below the modulus, and words above it, which the first step brings below.
  std::vector<std::uint32_t> starts(32767);
  std::iota(starts.begin(), starts.end(), 0U);
  starts.insert(starts.end(), {32767U, 65535U, 2147483647U, 4294967295U});
  for (const std::uint32_t start : starts) {
    Short_rand_path path(start);
    ASSERT_EQ(path.state(), start);
    std::uint32_t expected = start;
    // Well past the longest run into a cycle and that cycle.
    for (int i = 0; i < 1200; ++i) {
      // The product wraps at 32 bits before the remainder is taken, and that is part of the
      // recurrence: 64-bit arithmetic would give other states.
      expected = (expected * 8253729U + 2396403U) % 32767U;
      ASSERT_EQ(path.next(), expected) << start << " " << i;
    }
    ASSERT_EQ(path.state(), expected);
  }
}

TEST(Random, QueuedMinstdStatesFollowTheRecurrenceFromAnyWord) {
  // In 64 bits, since a state times 48271 does not fit in 32.
  constexpr std::uint64_t modulus = 2147483647, high = std::uint64_t{1} << 30;
  for (const std::uint32_t word : {1U, 48271U, 2147483646U, 2147483647U, 2147483648U, 4294967294U, 4294967295U}) {
    Minstd_queue queue(word);
    EXPECT_EQ(queue.state(), word);
    // Unlike a seed, a word that is a multiple of the modulus becomes 0 here, and the sequence
    // then stays at 0. Until the first step `state` still gives the word as it came.
    std::uint64_t expected = word % modulus;
    const auto follows = [&](std::uint32_t value) {
      expected = expected * 48271 % modulus;
      return value == expected;
    };
    // One at a time and in tens, across the ends of its blocks.
    for (int round = 0; round < 10; ++round) {
      for (int i = 0; i < 7 * round; ++i)
        ASSERT_TRUE(follows(queue.next())) << word << " " << round;
      for (const std::uint32_t value : queue.take<10>())
        ASSERT_TRUE(follows(value)) << word << " " << round;
      ASSERT_EQ(queue.state(), expected);
    }
  }
  // Both factors are below 2 to the power of 31, so the plain product used for comparison cannot
  // overflow.
  for (const std::uint64_t a : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{2}, high, modulus - 1})
    for (const std::uint64_t b : {std::uint64_t{1}, std::uint64_t{48271}, high, modulus - 2, modulus - 1})
      EXPECT_EQ(minstd_product(a, b), a * b % modulus) << a << " " << b;
}

TEST(Random, WideRangesMatchTheRejectionMethodOfTheStandardLibrary) {
  set_rand_seed(0);
  EXPECT_EQ(kvt::rand_seed, 97997U);
  std::minstd_rand reference(97997);
  std::uniform_int_distribution<int> whole_range(INT_MIN, INT_MAX);
  // The warm-up of this generator is ten draws of the whole range, not ten engine steps. A range
  // wider than the engine's takes several steps a draw, so `discard(10)` would leave the reference
  // behind.
  for (int i = 0; i < 10; ++i)
    whole_range(reference);
  for (int i = 0; i < 1000; ++i)
    ASSERT_EQ(rand_int(INT_MIN, INT_MAX), whole_range(reference));
}

TEST(Timer, CountsFiringsAndDropsALongBacklog) {
  Timer timer(1, 30);
  // Firings at 1 and 2 leave half a period to the one at 3.
  EXPECT_EQ(timer.update(2.5), 2U);
  EXPECT_EQ(timer.left, 0.5);
  // A hundred firings are due; the limit of 30 applies, the rest are dropped, and a full period
  // starts.
  EXPECT_EQ(timer.update(100), 30U);
  EXPECT_EQ(timer.left, 1);
  EXPECT_EQ(Timer(0).update(0), 1U);
  // A period that is not positive is always due, so only the limit ends the firing.
  EXPECT_EQ(Timer(-1, 4).update(0), 4U);
}

TEST(Math, WrapsAndSaturates) {
  EXPECT_EQ(wrap_deg(-90), 270);
  EXPECT_EQ(wrap_deg(720), 0);
  // A negative whole turn gives 360 and a positive one 0, so callers can meet both ends of the
  // range.
  EXPECT_EQ(wrap_deg(-360), 360);
  // This is one more than the largest int, where a plain cast would be undefined.
  EXPECT_EQ(saturate_cast<int>(2147483648.f), INT_MAX);
  EXPECT_EQ(saturate_cast<int>(-1e30), INT_MIN);
  EXPECT_EQ(saturate_cast<int>(std::nan("")), 0);
  EXPECT_EQ(saturate_cast<std::uint8_t>(-3), 0);
}

TEST(Math, SupportPointTakesTheFirstOfEqualMaxima) {
  const Vec square[]{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  const Vec segment[]{{5, 5}, {3, 7}};
  // The square gives its first corner with x = 2, (2, 0); the segment is searched the opposite way
  // and gives (3, 7). The difference is (-1, -7), while the later corner (2, 2) would give (-1,
  // -5).
  EXPECT_EQ(minkowski_support(square, segment, {1, 0}), Vec(-1, -7));
}

TEST(Delay, EveryFunctionWaitsAndCalibrationPicksOne) {
  for (const char* name :
       {"std_delay", "std_delay_nop", "std_sleep_until", "lin_usleep", "lin_bussy_loop_70", "lin_bussy_loop_92"}) {
    set_timer(name);
    const auto start = std::chrono::steady_clock::now();
    kvt::delay_fn(0.002);
    // One microsecond is allowed for rounding. There is no upper bound, because a busy machine may
    // wait longer.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::microseconds(1999)) << name;
  }
  EXPECT_THROW(set_timer("none"), std::out_of_range);

  const Str log = log_of([] { calibrate_delay(0.0005); });
  EXPECT_TRUE(has_text(log, "selected delay timer: " + kvt::delay_timer_name));
  EXPECT_GT(kvt::delay_correction, 0);
}

TEST(Mem_pool, DestroysInPlacingOrderAndCounts) {
  struct Probe {
    Probe(Str& ends, char letter) : m_ends(ends), m_letter(letter) {}
    ~Probe() { m_ends += m_letter; }
    Str& m_ends;
    char m_letter;
  };
  // Declared before the pool, so that it outlives the probes that write to it.
  Str ends;
  Mem_pool pool;
  pool.new_object<Probe>(ends, 'a');
  pool.new_object<Probe>(ends, 'b');
  EXPECT_EQ(pool.allocated_bytes(), 2 * sizeof(Probe));
  pool.release();
  // A second release finds nothing to destroy; otherwise the letters would appear twice.
  pool.release();
  EXPECT_EQ(ends, "ab");
  EXPECT_EQ(Mem_pool::used_bytes, 0U);
  // The peak outlasts the release, and covers every pool of the process: a larger one used earlier
  // would break this.
  EXPECT_EQ(Mem_pool::max_used_bytes, 2 * sizeof(Probe));
}
