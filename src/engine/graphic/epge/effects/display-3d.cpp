/*
 * Builds a backdrop from a scaled copy of the frame, centred on black and darkened, then blends
 * the full frame onto it. `dst` is first the source and then the canvas, so both working images
 * must be filled before it is cleared. The nearer the depth is to 1, the less the two layers are
 * displaced against each other.
 */
#include "engine/graphic/epge/effect.hpp"
#include "engine/graphic/epge/effects/effects.hpp"
#include "engine/graphic/epge/effects/modes.hpp"
#include "engine/graphic/epge/effects/scaling.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/pixel-ops.hpp"

namespace epge {

namespace {

constexpr std::array<blend_pf, 5> blends{blend_xor_safe, blend_or_safe, blend_add_safe, blend_max, blend_avr};

class Display_3d final : public Effect {
public:
  Display_3d() : Effect("3D display", "display_3d") {}

  Params params() override {
    return {
        param("depth", m_depth, {0.9, 0.999, 0.001, 0.01}, "distance of pixels from the screen"),
        param("Bg_shading", m_bg_shading, {0.001, 0.999, 0.001, 0.01}, "screen shading intensity"),
        param("mode", m_mode, {0, 1, 1, 1}, scaling_mode_help),
        param("blend_mode", m_blend_mode, {0, 4, 1, 1},
              "pixel blending modes:\n  0 - XOR, 1 - |, 2 - +,\n  3 - max, 5 - average"),
    };
  }

  void draw(Image& dst) override {
    // At the default depth, an 800 x 600 frame asks for 790.4 x 592.8.
    scale_frame(m_scaled, dst, {dst.width() * m_depth, dst.height() * m_depth}, m_mode);
    m_frame = dst;
    dst.fill(pal8::black);
    insert(dst, m_scaled, centred(m_scaled, dst));
    // Darkening by black changes nothing, so a shading that rounds to it skips the pass.
    if (const Pal8 shade = grey_from_real(static_cast<float>(m_bg_shading)); shade != pal8::black)
      apply_table_sub_safe(dst, shade);
    insert(dst, m_frame, {}, by_mode(blends, m_blend_mode));
  }

private:
  double m_depth = 0.988;
  double m_bg_shading = 0.74;
  int m_mode = 0;
  int m_blend_mode = 2;
  Image m_scaled;
  Image m_frame;
};

} // namespace

Unique<Base> make_display_3d() {
  return std::make_unique<Display_3d>();
}

} // namespace epge
