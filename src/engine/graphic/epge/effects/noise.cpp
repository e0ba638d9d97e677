#include <cmath>

#include "engine/graphic/epge/effect.hpp"
#include "engine/graphic/epge/effects/effects.hpp"
#include "engine/graphic/util/blend-dispatch.hpp"
#include "util/random.hpp"

namespace epge {

namespace {

constexpr int fraction_bits = 24;
constexpr std::uint32_t fraction_steps = 1U << fraction_bits;

/// All that one pixel needs of chance, cut from a single random number.
struct Throw {
  std::uint32_t lot; ///< below `fraction_steps`
  float strength;    ///< in [0, 1)
  bool coin;
};

/// A generator for one frame. Unlike the shared ones it lives in a register, and its steps do not wait for each other.
class Dice {
public:
  Throw roll() {
    // An odd stride visits every count; the two products stir its bits into the high ones, which are used.
    m_counter += 0x9E37'79B9'7F4A'7C15;
    std::uint64_t bits = (m_counter ^ (m_counter >> 30)) * 0xBF58'476D'1CE4'E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D0'49BB'1331'11EB;
    const auto strength = static_cast<int>(bits >> (64 - 2 * fraction_bits) & (fraction_steps - 1));
    return {static_cast<std::uint32_t>(bits >> (64 - fraction_bits)), static_cast<float>(strength) / fraction_steps,
            (bits >> (63 - 2 * fraction_bits) & 1) != 0};
  }

private:
  std::uint64_t m_counter = static_cast<std::uint64_t>(rand_real_unlocked() * fraction_steps);
};

class Video_noise final : public Effect {
public:
  Video_noise() : Effect("noise") {}

  Params params() override {
    return {
        param("type", m_type, {0, 5, 1, 2}, "type of noise: 0-add, 1-add/sub, 2-sub, 3-average, 4-or, 5-xor"),
        param("power", m_power, {0.01, 1, 0.01, 0.1}, "power of noise"),
        param("chance", m_chance, {0.01, 1, 0.01, 0.1}, "chance for applying noise for one pixel"),
    };
  }

  void draw(Image& dst) override {
    switch (m_type) {
      case add_or_sub: return blend_greys(dst, table_add_safe, table_sub_safe);
      case sub: return blend_greys(dst, table_sub_safe, table_sub_safe);
      case average: return average_with_lighter(dst);
      case bit_or: return blend_greys(dst, table_or_safe, table_or_safe);
      case bit_xor: return blend_greys(dst, table_xor_safe, table_xor_safe);
      default: return blend_greys(dst, table_add_safe, table_add_safe);
    }
  }

private:
  enum Type { add, add_or_sub, sub, average, bit_or, bit_xor };

  /// A coin picks one of the two tables for each pixel.
  void blend_greys(Image& dst, const Bytes& tails, const Bytes& heads) const {
    const std::array<blender::Table, 2> blends{{{tails.data()}, {heads.data()}}};
    scatter(dst, [blends](Pal8 pixel, float amount, bool coin) { return blends[coin](grey_from_real(amount), pixel); });
  }

  void average_with_lighter(Image& dst) const {
    scatter(dst, [blend = blender::Table{table_avr.data()}](Pal8 pixel, float amount, bool) {
      return blend(grey_from_real(pal8_lightness[pixel] + amount), pixel);
    });
  }

  template <class Disturb>
  void scatter(Image& dst, Disturb disturb) const {
    const auto power = static_cast<float>(std::max(m_power, 0.0));
    const auto last_winning_lot = static_cast<int>(std::floor(std::clamp(m_chance, -1.0, 1.0) * fraction_steps));
    Dice dice;
    for (Pal8& pixel : dst.pixels()) {
      const Throw result = dice.roll();
      // Chosen by a mask: a branch on chance would be mispredicted all the time.
      const int chosen = -int{static_cast<int>(result.lot) <= last_winning_lot};
      pixel ^= (pixel ^ disturb(pixel, result.strength * power, result.coin)) & chosen;
    }
  }

  int m_type = add_or_sub;
  double m_power = 0.08;
  double m_chance = 0.7;
};

} // namespace

Unique<Base> make_noise() {
  return std::make_unique<Video_noise>();
}

} // namespace epge
