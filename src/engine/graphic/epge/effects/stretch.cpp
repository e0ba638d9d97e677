/*
 * Slides the odd rows or the odd columns of the frame and leaves the even ones in place. The frame
 * is copied beforehand, so the slides read unmoved pixels. What a slide vacates keeps its former
 * pixels.
 */
#include "engine/graphic/epge/effect.hpp"
#include "engine/graphic/epge/effects/effects.hpp"
#include "util/random.hpp"

namespace epge {

namespace {

class Epge_stretch final : public Effect {
public:
  Epge_stretch() : Effect("stretch") {}

  Params params() override {
    return {
        translated(param("shift", m_shift, {-32, 32, 1, 2})),
        translated(param("mode", m_mode, {0, 1, 1, 1})),
        translated(param("random", m_random)),
    };
  }

  void draw(Image& dst) override {
    if (m_shift == 0)
      return;
    m_frame = dst;
    if (m_mode == vertical)
      slide_odd_columns(dst, next_shift());
    else
      slide_odd_rows(dst, next_shift());
  }

private:
  enum Mode { horizontal, vertical };

  int next_shift() const {
    // The clamp also keeps std::abs() away from the lowest int, whose magnitude does not fit.
    const int shift = std::clamp(m_shift, -Image::max_side, Image::max_side);
    if (!m_random)
      return shift;
    const auto amount = static_cast<int>(rand_fast(std::abs(shift)));
    return rand_bool() ? -amount : amount;
  }

  void slide_odd_rows(Image& dst, int shift) const {
    // With a width of 10, a shift of 3 copies 7 pixels from x = 0 to x = 3, and -3 copies them
    // from 3 to 0.
    const int kept = dst.width() - std::abs(shift);
    for (int y = 1; y < dst.height() && kept > 0; y += 2)
      std::copy_n(&m_frame(std::max(-shift, 0), y), kept, &dst(std::max(shift, 0), y));
  }

  void slide_odd_columns(Image& dst, int shift) const {
    // The bounds keep y - shift inside the frame; a shift beyond the height leaves no rows to
    // visit.
    for (int y = std::max(shift, 0); y < dst.height() + std::min(shift, 0); ++y) {
      const auto from = m_frame.row(y - shift);
      const auto to = dst.row(y);
      for (std::size_t x = 1; x < to.size(); x += 2)
        to[x] = from[x];
    }
  }

  int m_shift = 2;
  int m_mode = horizontal;
  bool m_random = false;
  Image m_frame;
};

} // namespace

Unique<Base> make_stretch() {
  return std::make_unique<Epge_stretch>();
}

} // namespace epge
