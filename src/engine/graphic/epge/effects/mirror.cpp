#include "engine/graphic/epge/effect.hpp"
#include "engine/graphic/epge/effects/effects.hpp"
#include "engine/graphic/util/simd.hpp"

namespace epge {

namespace {

KVT_ALSO_FOR_AVX2 void swap_left_and_right(Image& image) {
  for (int y = 0; y < image.height(); ++y)
    std::reverse(&image(0, y), &image(0, y) + image.width());
}

void swap_top_and_bottom(Image& image) {
  for (int y = 0; y < image.height() / 2; ++y)
    std::ranges::swap_ranges(image.row(y), image.row(image.height() - 1 - y));
}

class Mirror final : public Effect {
public:
  Mirror() : Effect("mirror") {}

  Params params() override {
    return {
        param("vertical", m_vertical, "mirrors the game frame vertically"),
        param("horizontal", m_horizontal, "mirrors the game frame horizontally"),
        param("rotate", m_rotate, "rotate the game frame by 180 degrees"),
    };
  }

  void draw(Image& dst) override {
    // A half turn is both flips at once, and a flip done twice is none.
    if (m_vertical != m_rotate)
      swap_left_and_right(dst);
    if (m_horizontal != m_rotate)
      swap_top_and_bottom(dst);
  }

private:
  // The flips are named after the line on which the mirror stands.
  bool m_vertical = true;
  bool m_horizontal = false;
  bool m_rotate = false;
};

} // namespace

Unique<Base> make_mirror() {
  return std::make_unique<Mirror>();
}

} // namespace epge
