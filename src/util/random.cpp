/*
 * Turns the raw recurrences into ranged numbers and seeds, saves and restores all the generators
 * together. Each locked engine has its own mutex, so draws from different engines do not wait for
 * each other, while `rand_seed_lock` keeps seeding, saving and restoring apart. Ranged draws may
 * reject outputs and step again, so the number of steps per call varies, but it follows from the
 * state and the range alone.
 */
#include "util/random.hpp"

#include <cstdlib>
#include <limits>
#include <mutex>

// `rand_byte` walks through this with an 8-bit counter, so its sequence repeats after 256 draws.
// Changing an entry changes what a seed reproduces.
constinit const std::array<std::uint8_t, 256> rand_byte_table{
    216, 149, 96,  237, 96,  133, 171, 64,  234, 132, 148, 242, 7,   190, 201, 149, 76,  204, 8,   88,  226, 207,
    171, 157, 42,  183, 96,  238, 47,  122, 3,   116, 9,   19,  255, 79,  193, 246, 99,  164, 62,  120, 138, 213,
    233, 101, 1,   49,  221, 130, 52,  233, 68,  230, 156, 20,  216, 80,  65,  117, 73,  77,  83,  26,  12,  96,
    30,  203, 6,   99,  225, 100, 179, 49,  153, 190, 195, 62,  7,   137, 166, 177, 222, 17,  188, 102, 59,  88,
    10,  181, 39,  241, 47,  225, 105, 5,   3,   164, 152, 17,  164, 246, 95,  249, 218, 182, 5,   150, 13,  41,
    200, 55,  210, 180, 63,  117, 63,  48,  170, 208, 239, 73,  1,   53,  230, 55,  158, 183, 58,  144, 3,   57,
    142, 232, 86,  108, 194, 124, 68,  229, 200, 239, 145, 95,  42,  44,  18,  58,  38,  118, 214, 72,  255, 197,
    195, 62,  127, 90,  116, 199, 149, 123, 232, 222, 155, 246, 245, 144, 32,  168, 246, 27,  107, 104, 72,  63,
    48,  92,  102, 217, 253, 228, 103, 164, 59,  111, 77,  51,  160, 154, 227, 232, 252, 224, 252, 252, 78,  47,
    232, 239, 100, 133, 150, 190, 208, 234, 137, 21,  8,   92,  175, 4,   37,  106, 169, 151, 169, 125, 120, 24,
    223, 141, 244, 150, 215, 170, 110, 21,  201, 58,  166, 203, 33,  244, 44,  178, 91,  129, 82,  142, 78,  250,
    170, 191, 182, 66,  10,  86,  129, 102, 114, 139, 78,  174, 198, 189,
};

namespace {

constexpr std::uint32_t seed_in_place_of_zero = 97997;
constexpr int warm_up_passes = 10;

/// A minimal standard generator that threads share.
class Locked_engine {
public:
  /// Calls `draw` with the state, under the lock.
  template <class Draw>
  auto with_state(Draw draw) {
    // The mutex is not recursive: `draw` must work on the state it is given and not call a
    // function that uses the same engine.
    const std::scoped_lock lock(m_mutex);
    return draw(m_state);
  }

  void seed(std::uint32_t seed) {
    with_state([seed](std::uint32_t& state) { state = seed; });
  }

private:
  std::mutex m_mutex;
  std::uint32_t m_state = 1;
};

constinit Locked_engine rand_int_engine;
constinit Locked_engine rand_uint_engine;
constinit Locked_engine rand_real_engine;
constinit Locked_engine rand_fast_engine3;
constinit std::mutex rand_seed_lock;

/// The next output, moved down to start at 0.
std::uint32_t draw(std::uint32_t& state) {
  // States run from 1 to 2^31 - 2, so the outputs run from 0 to 2^31 - 3, which is `engine_span`
  // below.
  state = minstd_next(state);
  return state - 1;
}

/// Uniform in [0, span]. Written out, as the standard distributions differ between libraries.
std::uint64_t draw_up_to(std::uint32_t& state, std::uint64_t span) {
  constexpr std::uint64_t engine_span = minstd_modulus - 2;
  if (span == engine_span)
    return draw(state);

  std::uint64_t value = 0;
  if (span < engine_span) {
    // Equal buckets, with the leftover outputs redrawn to avoid a bias. For a span of 5 each of
    // the 6 buckets holds 357913940 outputs, and the last 6 outputs, from 2147483640 on, are
    // rejected. A span of 0 still steps the state.
    const std::uint64_t scaling = engine_span / (span + 1);
    do
      value = draw(state);
    while (value >= (span + 1) * scaling);
    return value / scaling;
  }

  do {
    // Builds the value from digits in base 2^31 - 2. For the full range of a 32-bit `int`, `high`
    // is 0 to 2, and with a `high` of 2 only the low digits 0 to 3 stay within the span.
    const std::uint64_t high = draw_up_to(state, span / (engine_span + 1));
    value = high * (engine_span + 1) + draw(state);
  } while (value > span);
  return value;
}

/// Uniform in [0, 1).
real draw_fraction(std::uint32_t& state) {
  // Dividing by 127 gives steps up to 16909320, and those from 16777216 on are redrawn. Whole
  // numbers up to 2^24 are exact in a float, so the result stays below 1.
  constexpr std::uint32_t steps = 1U << 24;
  std::uint32_t step = 0;
  do
    step = draw(state) / 127;
  while (step >= steps);
  return static_cast<real>(step) / static_cast<real>(steps);
}

std::int64_t draw_between(Locked_engine& engine, std::int64_t min, std::int64_t max) {
  // Taken in 64 bits, as the distance between two `int` limits overflows an `int`. With `min`
  // above `max` it would wrap to a huge span.
  const auto span = static_cast<std::uint64_t>(max - min);
  return min + static_cast<std::int64_t>(engine.with_state([span](auto& state) { return draw_up_to(state, span); }));
}

void warm_up() {
  rand_fast3_step();
  // The full range takes at least two outputs per call, so a narrower one here would shift every
  // later `rand_int` after a seed.
  rand_int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  rand_uint(0, std::numeric_limits<unsigned>::max());
  rand_real(0, 1);
  rand_byte();
  rand_fast2_step();
  rand_fast_step();
  rand_real_fast_step();
}

} // namespace

void set_rand_seed(std::uint32_t seed) {
  if (seed == 0)
    seed = seed_in_place_of_zero;
  // A state of 0 would never leave 0.
  const std::uint32_t minstd_seed = seed % minstd_modulus == 0 ? 1 : seed % minstd_modulus;

  const std::scoped_lock lock(rand_seed_lock);
  kvt::rand_seed = seed;
  std::srand(seed);
  rand_real_fast_engine.store(seed);
  // Keeps the low 8 bits: the seed 97997 starts the table at 205.
  rand_byte_counter.store(static_cast<std::uint8_t>(seed));
  for (auto* engine : {&rand_fast_engine, &rand_fast_engine2, &rand_real_engine2})
    engine->store(minstd_seed);
  for (auto* engine : {&rand_fast_engine3, &rand_int_engine, &rand_uint_engine, &rand_real_engine})
    engine->seed(minstd_seed);

  // Neighbouring seeds give neighbouring first states, 48271 and 96542 for 1 and 2, and further
  // steps scatter them.
  for (int pass = 0; pass < warm_up_passes; ++pass)
    warm_up();
}

Rand_states save_rand_states() {
  const std::scoped_lock lock(rand_seed_lock);
  const auto state_of = [](Locked_engine& engine) { return engine.with_state([](auto state) { return state; }); };
  // `restore_rand_states` reads the words by index, so both must keep the same order.
  return {{kvt::rand_seed.load(), rand_fast_engine.load(), rand_fast_engine2.load(), rand_real_engine2.load(),
           rand_real_fast_engine.load(), rand_byte_counter.load(), state_of(rand_int_engine),
           state_of(rand_uint_engine), state_of(rand_real_engine), state_of(rand_fast_engine3)}};
}

void restore_rand_states(const Rand_states& states) {
  const std::scoped_lock lock(rand_seed_lock);
  const auto& words = states.words;
  kvt::rand_seed = words[0];
  rand_fast_engine.store(words[1]);
  rand_fast_engine2.store(words[2]);
  rand_real_engine2.store(words[3]);
  rand_real_fast_engine.store(words[4]);
  rand_byte_counter.store(static_cast<std::uint8_t>(words[5]));
  // Puts the state back as it was, without the reduction and warm-up of `set_rand_seed`.
  rand_int_engine.seed(words[6]);
  rand_uint_engine.seed(words[7]);
  rand_real_engine.seed(words[8]);
  rand_fast_engine3.seed(words[9]);
}

int rand_int(int min, int max) {
  return static_cast<int>(draw_between(rand_int_engine, min, max));
}

unsigned rand_uint(unsigned min, unsigned max) {
  return static_cast<unsigned>(draw_between(rand_uint_engine, min, max));
}

real rand_real(real min, real max) {
  return min + (max - min) * rand_real_engine.with_state(&draw_fraction);
}

std::uint32_t rand_fast3_step() {
  return rand_fast_engine3.with_state([](std::uint32_t& state) { return state = minstd_next(state); });
}

real rand_real_unlocked() {
  std::uint32_t state = rand_real_engine2.load();
  // Works on a copy, which a redraw may step more than once, and only the last state is stored.
  const real fraction = draw_fraction(state);
  rand_real_engine2.store(state);
  return fraction;
}
