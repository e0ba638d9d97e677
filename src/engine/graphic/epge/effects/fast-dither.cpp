#include "engine/graphic/epge/effect.hpp"
#include "engine/graphic/epge/effects/effects.hpp"
#include "engine/graphic/util/blend.hpp"

namespace epge {

namespace {

// Errors are counted in levels, which run from 0 to 255 with the lightness.
constexpr int top_level = 255;

constexpr Color_map levels = make_color_map([](Pal8 color) { return double{pal8_lightness[color]} * top_level; });
constexpr Color_map black_or_white =
    make_color_map([](Pal8 color) { return pal8_lightness[color] > 0.5f ? pal8::white : pal8::black; });

/// The grey of any level that an error can lead to, which takes the clamping out of the loop.
class Level_greys {
public:
  constexpr Level_greys() {
    for (int level = -max_error; level <= top_level + max_error; ++level)
      m_greys[level + max_error] = grey_from_real(static_cast<float>(level / double{top_level}));
  }

  Pal8 operator[](int level) const { return m_greys[level + max_error]; }

private:
  static constexpr int max_error = 2 * top_level;
  std::array<Pal8, max_error + top_level + max_error + 1> m_greys{};
};

constexpr Level_greys level_greys;

/// Thresholds the raw indices; a dark pixel is added to the next.
void carry_indices(std::span<Pal8> pixels) {
  for (std::size_t i = 0; i + 1 < pixels.size(); ++i) {
    const bool light = pixels[i] >= pal8::count / 2;
    pixels[i + 1] = blend_add_safe(light ? pal8::black : pixels[i], pixels[i + 1]);
    pixels[i] = light ? pal8::white : pal8::black;
  }
}

/// Hands each pixel's error on to the pixels ahead, across row ends. A sign of -1 darkens them instead.
template <int... Divisors>
void diffuse(std::span<Pal8> pixels, int sign) {
  for (std::size_t i = 0; i + sizeof...(Divisors) < pixels.size(); ++i) {
    const Pal8 target = black_or_white[pixels[i]];
    const int error = sign * levels[pixels[i]] - target;
    pixels[i] = target;
    Pal8* ahead = &pixels[i];
    ((++ahead, *ahead = level_greys[levels[*ahead] + error / Divisors]), ...);
  }
}

class Epge_fast_dither final : public Effect {
public:
  Epge_fast_dither() : Effect("fast_dither") {}

  Params params() override { return {translated(param("mode", m_mode, {0, 4, 1, 1}))}; }

  void draw(Image& dst) override {
    switch (m_mode) {
      case raw: return carry_indices(dst.pixels());
      case near_flickering: return diffuse<1>(dst.pixels(), flip_sign());
      case far: return diffuse<2, 4, 8, 16>(dst.pixels(), 1);
      case far_flickering: return diffuse<2, 4, 8, 16>(dst.pixels(), flip_sign());
      default: return diffuse<1>(dst.pixels(), 1);
    }
  }

private:
  enum Mode { raw, near, near_flickering, far, far_flickering };

  int flip_sign() { return m_sign = -m_sign; }

  int m_mode = near;
  int m_sign = 1;
};

} // namespace

Unique<Base> make_fast_dither() {
  return std::make_unique<Epge_fast_dither>();
}

} // namespace epge
