#include "engine/graphic/epge/effect.hpp"
#include "engine/graphic/epge/effects/effects.hpp"

namespace epge {

namespace {

class Pixels_per_frame final : public Effect {
public:
  Pixels_per_frame() : Effect("pixels per frame", "pixels_per_frame") {}

  Params params() override {
    return {param("pixels_per_frame", m_pixels_per_frame, {1, 196607, 100, 1000}, "number of pixels per frame")};
  }

  void draw(Image& dst) override {
    if (m_pixels_per_frame < 1 || dst.empty())
      return;
    const int size = dst.size();
    m_position = (m_position + m_pixels_per_frame % size) % size;
    // What is hidden starts where the run ends, and may wrap round to the first pixel.
    const int hidden = std::max(size - m_pixels_per_frame, 0);
    const int hidden_at_end = std::min(hidden, size - m_position);
    std::fill_n(&dst[m_position], hidden_at_end, pal8::black);
    std::fill_n(dst.data(), hidden - hidden_at_end, pal8::black);
  }

private:
  int m_pixels_per_frame = 108032;
  int m_position = 0; ///< where the next run starts
};

} // namespace

Unique<Base> make_pixels_per_frame() {
  return std::make_unique<Pixels_per_frame>();
}

} // namespace epge
