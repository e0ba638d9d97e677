#include <ctime>

#include "engine/graphic/epge/effect.hpp"
#include "engine/graphic/epge/effects/effects.hpp"
#include "engine/graphic/util/light.hpp"
#include "util/random.hpp"

namespace epge {

namespace {

/// Enough for a flash that covers the whole image.
constexpr int max_radius = 500;

/// Seeded from the clock, so the flashes differ from run to run whatever the game's seed.
class Fraction_source {
public:
  /// Uniform in [0, 1), in 2^53 steps.
  double next() {
    constexpr std::uint64_t steps = std::uint64_t{1} << 53;
    constexpr std::uint64_t outcomes = minstd_modulus - 1;
    constexpr std::uint64_t outcomes_per_step = outcomes * outcomes / steps;
    for (;;) {
      const std::uint64_t low = step() - 1;
      const std::uint64_t high = step() - 1;
      if (const std::uint64_t value = (low + high * outcomes) / outcomes_per_step; value < steps)
        return static_cast<double>(value) / steps;
    }
  }

private:
  std::uint64_t step() { return m_state = m_state * 16807 % minstd_modulus; }

  std::uint64_t m_state = std::max<std::uint64_t>(static_cast<std::uint64_t>(std::time(nullptr)) % minstd_modulus, 1);
};

/// Looks from the end, which the flashes whiten last.
bool is_all_white(const Image& image) {
  const auto pixels = image.pixels();
  return std::all_of(pixels.rbegin(), pixels.rend(), [](Pal8 pixel) { return pixel == pal8::white; });
}

class Flashes final : public Effect {
public:
  Flashes() : Effect("flashes") {}

  Params params() override {
    return {
        param("type", m_type, {0, 1, 1, 1}, "type of flashes:\n  0 - full star, 1 - diagonal star"),
        param("radius", m_radius, {1, 100, 1, 2}, "flash size"),
        param("chance", m_chance, {0.01, 1, 0.01, 0.05}, "chance of a pixel flash"),
        param("threadid", m_threshold, {0, 1, 0.05, 0.1}, "brightness threshold for flash to occur"),
        param("halo", m_halo, "display flash halo"),
    };
  }

  void draw(Image& dst) override {
    const Color_map is_bright = make_color_map([&](Pal8 color) { return pal8_lightness[color] >= m_threshold; });
    Image* target = &dst;
    // A pixel is judged as earlier flashes of this frame have left it, so flashes breed.
    for (int y = 0; y < dst.height(); ++y) {
      const auto row = dst.row(y);
      if (target == &dst && is_all_white(dst))
        target = &m_sink;
      for (std::size_t x = 0; x < row.size(); ++x)
        if (is_bright[row[x]] && m_fractions.next() <= m_chance) [[unlikely]]
          flash_of(row[x]).draw(*target, {x, y});
    }
  }

private:
  enum Type { full_star, diagonal_star };

  Light flash_of(Pal8 color) const {
    const auto radius = static_cast<float>(std::clamp(m_radius, 0, max_radius));
    return {.radius = static_cast<std::uint64_t>(radius * pal8_lightness[color]),
            .flags = {.constant = true,
                      .grow = true,
                      .flicker = true,
                      .cross_rays = m_type != diagonal_star,
                      .diagonal_rays = true,
                      .no_spot = !m_halo}};
  }

  int m_type = full_star;
  int m_radius = 16;
  double m_chance = 0.1;
  double m_threshold = 0.75;
  bool m_halo = false;
  Fraction_source m_fractions;
  Image m_sink{1, 1}; ///< takes the flashes that can change nothing: they still draw their random numbers
};

} // namespace

Unique<Base> make_flashes() {
  return std::make_unique<Flashes>();
}

} // namespace epge
