/*
 * Warps the frame by shifting random cuts, which stretches one side of a cut and squeezes the
 * other. `draw` runs `distort` along the chosen axis, or along x and then along y on the result.
 * For each cut `distort` copies the image, and `move_band` takes a band from the copy, resizes it
 * and puts it back, so later cuts build on earlier ones.
 */
#include "engine/graphic/epge/effect.hpp"
#include "engine/graphic/epge/effects/effects.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/resize.hpp"
#include "util/random.hpp"
#include "util/veci.hpp"

namespace epge {

namespace {

/// No cut comes nearer to an edge.
constexpr int margin = 3;
constexpr int max_fragments = 128;

enum class Axis { x, y };

class Crazy_blur final : public Effect {
public:
  Crazy_blur() : Effect("crazy blur", "crazy_blur") {}

  Params params() override {
    return {
        param("fragments", m_fragments, {2, 16, 1, 2}, "count of image fragments"),
        param("power", m_power, {0.001, 0.999, 0.001, 0.02}, "power of blur"),
        param("side", m_side, {0, 2, 1, 2}, "side mode: 0-horizontal, 1-vertical, 2-all"),
        param("mode", m_mode, {0, 1, 1, 2}, "interpolation mode: 0-neighbor, 1-bilinear"),
    };
  }

  void draw(Image& dst) override {
    // With room for a whole frame, no piece makes the storage grow.
    m_piece.init(dst.width(), dst.height());
    m_resized.init(dst.width(), dst.height());
    if (m_side == horizontal || m_side == both)
      distort(dst, Axis::x);
    if (m_side == vertical || m_side == both)
      distort(dst, Axis::y);
  }

private:
  enum Side { horizontal, vertical, both };

  /// A band across the whole image.
  struct Band {
    int start;
    int length;
  };

  /// Cuts the image at random places and moves each cut; the bands on both sides give way.
  void distort(Image& dst, Axis axis) {
    const int extent = axis == Axis::x ? dst.width() : dst.height();
    // Cuts fall from `margin` to `extent - margin`: an extent of 100 gives 95 places, 3 to 97.
    // Below 6 there is no place, and neither the modulo nor the clamp below would have a valid
    // range.
    const int places = extent - 2 * margin + 1;
    if (places < 1)
      return;
    // Three fragments take two cuts; a count of 1 or less leaves the image as it is.
    for (int i = 1; i < std::min(m_fragments, max_fragments); ++i) {
      const int from = margin + static_cast<int>(rand_fast2_step() % places);
      const float reach = static_cast<float>(extent) * static_cast<float>(m_power);
      const float moved = (rand_real_fast(2) - 1) * reach + static_cast<float>(from);
      // The clamp leaves both bands at least two pixels long, whatever the power.
      const int to = std::clamp(saturate_cast<int>(moved), margin, extent - margin);
      if (to == from)
        continue;
      // The first band may grow over pixels that the second has yet to read, so both read from
      // this copy.
      m_frame = dst;
      // With an extent of 100 and a cut moved from 40 to 45, 40 pixels stretch to 45 and the next
      // 59 shrink to 54.
      move_band(dst, axis, {0, from}, {0, to});
      move_band(dst, axis, {from, extent - from - 1}, {to, extent - to - 1});
    }
  }

  void move_band(Image& dst, Axis axis, Band from, Band to) {
    const auto corner = [&](Band band) { return axis == Axis::x ? Veci(band.start, 0) : Veci(0, band.start); };
    const auto size = [&](Band band) {
      return axis == Axis::x ? Veci(band.length, dst.height()) : Veci(dst.width(), band.length);
    };
    m_piece.init(size(from).x, size(from).y);
    insert(m_piece, m_frame, -Vec(corner(from)));
    if (m_mode == 0)
      resize_neighbor(m_resized, m_piece, size(to).x, size(to).y);
    else
      resize_bilinear(m_resized, m_piece, size(to).x, size(to).y);
    insert(dst, m_resized, corner(to));
  }

  int m_fragments = 3;
  double m_power = 0.021;
  int m_side = both;
  int m_mode = 0;
  Image m_frame; ///< as it was before the present cut
  Image m_piece;
  Image m_resized;
};

} // namespace

Unique<Base> make_crazy_blur() {
  return std::make_unique<Crazy_blur>();
}

} // namespace epge
