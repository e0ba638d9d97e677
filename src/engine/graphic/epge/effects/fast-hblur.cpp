#include "engine/graphic/epge/effect.hpp"
#include "engine/graphic/epge/effects/effects.hpp"
#include "engine/graphic/util/blend-dispatch.hpp"

namespace epge {

namespace {

// All modes take the image as one long row, in one pass from its start.

constexpr int max_radius = 64;

/// Each pixel is averaged with those after it.
void gather_ahead(std::span<Pal8> pixels, int radius) {
  const blender::Table average{table_avr.data()};
  for (int i = 0; i + radius < std::ssize(pixels); ++i) {
    Pal8 mixed = pixels[i];
    for (int k = i + 1; k <= i + radius; ++k)
      mixed = average(pixels[k], mixed);
    pixels[i] = mixed;
  }
}

/// Each pixel is averaged with its neighbours from offset `first` to `last`, which take the running value too.
void smear(std::span<Pal8> pixels, int first, int last) {
  const blender::Table average{table_avr.data()};
  for (int i = std::max(-first, 0); i + last < std::ssize(pixels); ++i) {
    Pal8 mixed = pixels[i];
    for (int k = i + first; k <= i + last; ++k)
      pixels[k] = mixed = average(k == i ? mixed : pixels[k], mixed);
    pixels[i] = mixed;
  }
}

/// `smear(pixels, 1, 2)`, the default. Every step waits for the one before, so its pixels stay in registers.
void smear_two_ahead(std::span<Pal8> pixels) {
  if (pixels.size() < 3)
    return;
  const blender::Table average{table_avr.data()};
  Pal8 current = pixels[0];
  Pal8 next = pixels[1];
  for (std::size_t i = 0; i + 2 < pixels.size(); ++i) {
    current = average(next, current);
    pixels[i] = next = average(pixels[i + 2], current);
  }
  pixels[pixels.size() - 2] = current;
  pixels.back() = next;
}

/// The mean lightness on both sides, as a grey.
void box_blur(std::span<Pal8> pixels, std::span<const Pal8> source, int radius) {
  const auto weight = static_cast<float>(1.0 / (2 * radius + 1));
  for (int i = radius; i + radius < std::ssize(pixels); ++i) {
    float sum = 0;
    for (int k = i - radius; k <= i + radius; ++k)
      sum += pal8_lightness[source[k]];
    pixels[i] = grey_from_real(sum * weight);
  }
}

class Epge_fast_hblur final : public Effect {
public:
  Epge_fast_hblur() : Effect("fast_hblur") {}

  Params params() override {
    return {translated(param("power", m_power, {1, 7, 1, 2})), translated(param("mode", m_mode, {0, 3, 1, 2}))};
  }

  void draw(Image& dst) override {
    if (m_power < 0)
      return;
    const int radius = std::min(m_power, max_radius);
    switch (m_mode) {
      case smear_ahead: return radius == 2 ? smear_two_ahead(dst.pixels()) : smear(dst.pixels(), 1, radius);
      case smear_around: return smear(dst.pixels(), -radius, radius);
      case box: m_frame = dst; return box_blur(dst.pixels(), m_frame.pixels(), radius);
      default: return gather_ahead(dst.pixels(), radius);
    }
  }

private:
  enum Mode { gather, smear_ahead, smear_around, box };

  int m_power = 2;
  int m_mode = smear_ahead;
  Image m_frame;
};

} // namespace

Unique<Base> make_fast_hblur() {
  return std::make_unique<Epge_fast_hblur>();
}

} // namespace epge
