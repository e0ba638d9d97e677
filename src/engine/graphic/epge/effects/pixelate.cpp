/*
 * Gives each 2 by 2 square of the frame a single colour, working in place. The mode picks a blend,
 * which joins the upper pair, the lower pair and then the two results. Only the top row is written
 * at first, and the bottom row receives a copy once all its pixels have been read.
 */
#include "engine/graphic/epge/effect.hpp"
#include "engine/graphic/epge/effects/effects.hpp"
#include "engine/graphic/epge/effects/modes.hpp"
#include "engine/graphic/util/blend-dispatch.hpp"

namespace epge {

namespace {

/// At an odd edge the last column or row is its own neighbour.
template <class Blend>
void merge_squares(Image& image, Blend blend) {
  const int width = image.width();
  for (int y = 0; y < image.height(); y += 2) {
    Pal8* top = &image(0, y);
    Pal8* bottom = &image(0, std::min(y + 1, image.height() - 1));
    for (int left = 0; left < width; left += 2) {
      // With a width of 5 the last square has left and right both at 4.
      const int right = std::min(left + 1, width - 1);
      top[left] = top[right] = blend(blend(top[left], top[right]), blend(bottom[left], bottom[right]));
    }
    // At an odd height the last row is both top and bottom, and needs no copy.
    if (bottom != top)
      std::copy_n(top, width, bottom);
  }
}

class Pixelate final : public Effect {
public:
  Pixelate() : Effect("pixelate") {}

  Params params() override {
    return {param("mode", m_mode, {0, 2, 1, 1},
                  "adjacent pixel blending mode:\n  0 - neighbor, 1 - average,\n  2 - maximum\n")};
  }

  void draw(Image& dst) override {
    constexpr std::array<blend_pf, 3> blends{blend_past, blend_avr, blend_max};
    with_blend(by_mode(blends, m_mode), 0, [&](auto blend) { merge_squares(dst, blend); });
  }

private:
  int m_mode = 1;
};

} // namespace

Unique<Base> make_pixelate() {
  return std::make_unique<Pixelate>();
}

} // namespace epge
