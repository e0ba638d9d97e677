/*
 * Moves the frame by a new random offset at each draw and blends the moved copy over the frame
 * left in place. The copy is taken first, so that the insertion reads pixels it has not yet
 * changed.
 */
#include "engine/graphic/epge/effect.hpp"
#include "engine/graphic/epge/effects/effects.hpp"
#include "engine/graphic/epge/effects/modes.hpp"
#include "engine/graphic/util/insert.hpp"
#include "util/random.hpp"

namespace epge {

namespace {

// The order is that of the numbers in the "blend_mode" help text, as the mode is used as an index.
constexpr std::array<blend_pf, 9> blends{blend_past, blend_avr, blend_avr_max, blend_min, blend_max,
                                         blend_diff, blend_and, blend_or,      blend_xor};

class Shaker final : public Effect {
public:
  Shaker() : Effect("shaker") {}

  Params params() override {
    return {
        param("offset", m_offset, {0.1, 20, 0.1, 0.5}, "how far should the frame move"),
        param("blend_mode", m_blend_mode, {0, 8, 1, 1},
              "pixel blending mode: 0-copy-paste; 1-avr; 2-avr-max, 3-min; 4-max; 5-difference; 6-and; 7-or; 8-xor"),
    };
  }

  void draw(Image& dst) override {
    if (m_offset <= 0)
      return;
    const auto offset = static_cast<real>(std::min<double>(m_offset, Image::max_side));
    // Subtracting half the range centres the shift on zero: an offset of 2 gives shifts between -2
    // and 2.
    const real dy = rand_real_fast(2 * offset) - offset;
    const real dx = rand_real_fast(2 * offset) - offset;
    m_frame = dst;
    insert(dst, m_frame, {dx, dy}, by_mode(blends, m_blend_mode));
  }

private:
  double m_offset = 2;
  int m_blend_mode = 0;
  Image m_frame;
};

} // namespace

Unique<Base> make_shaker() {
  return std::make_unique<Shaker>();
}

} // namespace epge
