/*
 * Refreshes only a sparse grid of pixels from each frame and shows the picture gathered so far in
 * the frame's place. A draw copies the grid at the current phase into the kept screen, moves the
 * phase on and copies the screen back. With the default settings the period is 1 by 2, so even and
 * odd rows take turns.
 */
#include "engine/graphic/epge/effect.hpp"
#include "engine/graphic/epge/effects/effects.hpp"
#include "engine/graphic/util/copy.hpp"
#include "util/veci.hpp"

namespace epge {

namespace {

class Interlacer final : public Effect {
public:
  Interlacer() : Effect("interlacer") {}

  Params params() override {
    return {
        param("lines", m_skipped.x, {0, 8, 1, 2}, "number of lines to skip"),
        param("column", m_skipped.y, {0, 8, 1, 2}, "number of columns to skip"),
    };
  }

  void draw(Image& dst) override {
    if (m_skipped == Veci{})
      m_skipped.y = 1;
    if (m_skipped.x < 0 || m_skipped.y < 0)
      return;
    const Veci period(std::min(m_skipped.x, Image::max_side) + 1, std::min(m_skipped.y, Image::max_side) + 1);
    // The phase must restart with a new period: advance() tests for equality, so a phase.x already
    // beyond a smaller period would not wrap.
    if (period != m_period || m_screen.width() != dst.width() || m_screen.height() != dst.height()) {
      m_period = period;
      m_phase = {};
      m_screen.init(dst.width(), dst.height(), pal8::black);
    }
    refresh_from(dst);
    advance();
    fast_copy(dst, m_screen);
  }

private:
  void refresh_from(const Image& frame) {
    const int step = m_period.x;
    for (int y = m_phase.y; y < frame.height(); y += m_period.y) {
      const auto from = frame.row(y);
      const auto to = m_screen.row(y);
      for (std::size_t x = m_phase.x; x < to.size(); x += step)
        to[x] = from[x];
    }
  }

  void advance() {
    if (++m_phase.x == m_period.x)
      m_phase = {0, (m_phase.y + 1) % m_period.y};
  }

  Veci m_skipped{0, 1}; ///< pixels between two that are refreshed: "lines" counts along x, "column" along y
  Veci m_period;
  Veci m_phase;
  Image m_screen; ///< what shows: built up over the frames, from black
};

} // namespace

Unique<Base> make_interlacer() {
  return std::make_unique<Interlacer>();
}

} // namespace epge
