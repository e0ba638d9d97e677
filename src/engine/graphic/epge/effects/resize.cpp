/*
 * Shows the frame at another size on a plain background, while the frame itself keeps its
 * dimensions. The scaled picture goes into a buffer first, because the fill that follows wipes out
 * the pixels it is made from. The buffer is then inserted in the middle or at the top left corner.
 */
#include "core/graphic-settings.hpp"
#include "engine/graphic/epge/effect.hpp"
#include "engine/graphic/epge/effects/effects.hpp"
#include "engine/graphic/epge/effects/scaling.hpp"
#include "engine/graphic/util/insert.hpp"

namespace epge {

namespace {

class Resize final : public Effect {
public:
  Resize() : Effect("resize") {}

  Params params() override {
    return {
        param("mode", m_mode, {0, 1, 1, 1}, scaling_mode_help),
        param("width", m_size.x, {1, saturate_cast<int>(2.0 * graphic::canvas_w), 1, 4}, "screen width (pixels)"),
        param("height", m_size.y, {1, saturate_cast<int>(2.0 * graphic::canvas_h), 1, 4}, "screen height (pixels)"),
        param("center", m_center, "center the game frame"),
        param("black_bg", m_black_bg, "use black background color"),
    };
  }

  void draw(Image& dst) override {
    scale_frame(m_scaled, dst, m_size, m_mode);
    dst.fill(m_black_bg ? pal8::black : pal8::white);
    // A picture larger than the frame is centred by a negative offset: 800 pixels in 640 start at
    // -80.
    insert(dst, m_scaled, m_center ? centred(m_scaled, dst) : Vec{});
  }

private:
  int m_mode = 1;
  Veci m_size{graphic::canvas_w, graphic::canvas_h};
  bool m_center = true;
  bool m_black_bg = true;
  Image m_scaled;
};

} // namespace

Unique<Base> make_resize() {
  return std::make_unique<Resize>();
}

} // namespace epge
