/*
 * Combines all pixels of a frame with one number that moves with time. `update` advances the phase
 * by elapsed time and speed, and `draw` rounds it and applies the chosen operation. The phase
 * lives between frames, so the pace follows `dt` and not the number of draws.
 */
#include "engine/graphic/epge/effect.hpp"
#include "engine/graphic/epge/effects/effects.hpp"
#include "engine/graphic/epge/effects/index-operation.hpp"
#include "engine/graphic/epge/effects/modes.hpp"
#include "util/math.hpp"

namespace epge {

namespace {

class Epge_color_rotation final : public Effect {
public:
  Epge_color_rotation() : Effect("color_rotation") {}

  Params params() override {
    return {
        param("mode", m_mode, {0, 6, 1, 1},
              "pixel blending modes:\n  0 - XOR, 1 - &, 2 - |, 3 - *,\n  4 - >,   5 - <, 6 - average"),
        param("speed", m_speed, {0.1, 255, 0.1, 1}, "color flicker speed"),
    };
  }

  void update(Delta_time dt) override {
    constexpr double cycle = 255;
    constexpr double phase_per_second = 60 * cycle;
    // From phase 0 at speed 23, a `dt` of 0.01 gives 3519, which wraps to 204.
    const double phase = m_phase + dt * phase_per_second * m_speed;
    // Without the reset to 0, one infinite or undefined phase would spoil all later sums.
    m_phase = std::isfinite(phase) ? std::fmod(phase, cycle) : 0;
  }

  void draw(Image& dst) override {
    using enum Index_operation;
    constexpr std::array operations{bit_xor, bit_and, bit_or, multiply, larger, smaller, average};
    apply_index_operation(dst, by_mode(operations, m_mode), static_cast<int>(std::round(m_phase)));
  }

private:
  int m_mode = 0;
  double m_speed = 23;
  double m_phase = 0;
};

} // namespace

Unique<Base> make_color_rotation() {
  return std::make_unique<Epge_color_rotation>();
}

} // namespace epge
