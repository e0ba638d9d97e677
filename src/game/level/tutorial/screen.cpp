#include "game/level/tutorial/screen.hpp"

#include "core/timing.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/util/pixel-ops.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "util/math.hpp"

namespace tutorial {
namespace {

constexpr double ticks_per_second = 15;
constexpr Pal8 pattern_darkening = 140;
constexpr int panel_margin = 11;

/// A pixel depends on the ten lowest bits of the coordinates only. Sixteen may thus wrap freely, and fill a vector
/// well.
using Word = std::uint16_t;

/// The text brightens over some three hundred frames and starts again.
int text_alpha() {
  return 150 + static_cast<int>(graphic::frame_count / 3 % 105);
}

} // namespace

// Two layers that slide against each other: hyperbolas from the product of the coordinates, a plaid from their xor.
void draw_pattern(Image& dst, int tick, int offset_x, int offset_y, bool dense) {
  const auto t = static_cast<Word>(tick);
  const auto ox = static_cast<Word>(offset_x);
  const auto oy = static_cast<Word>(offset_y);
  const int width = dst.width();
  for (int y = 0; y < dst.height(); ++y) {
    const Word product_y = static_cast<Word>(y - t + oy) >> 2;
    const auto plaid_y = static_cast<Word>(y - t - oy);
    auto product_x = static_cast<Word>(t + ox);
    auto plaid_x = static_cast<Word>(t - ox);
    Pal8* row = dst.row(y).data();
    for (int x = 0; x < width; ++x, ++product_x, ++plaid_x) {
      const auto product = static_cast<Word>((product_x >> 2) * product_y);
      const Word plaid = plaid_x ^ plaid_y;
      const auto front = static_cast<Word>(((product << 4) | t) ^ (product & t));
      const auto back = static_cast<Word>(((plaid >> 2) | t) ^ (plaid & t));
      row[x] = static_cast<Pal8>(dense ? front | back : front & back);
    }
  }
  apply_table_sub_safe(dst, pattern_darkening);
}

void Screen::update(Vec camera_offset, Vec player_velocity, Delta_time dt) {
  m_bg_offset = m_focus_bg ? camera_offset + player_velocity : camera_offset;
  m_bg_time += graphic::render_lag ? dt : kvt::real_dt;
}

void Screen::draw(Image& dst) const {
  draw_pattern(dst, saturate_cast<int>(m_bg_time * ticks_per_second), saturate_cast<int>(m_bg_offset.x),
               saturate_cast<int>(m_bg_offset.y), m_focus_bg);
  if (!m_text.empty())
    draw_panel(dst);
}

void Screen::draw_panel(Image& dst) const {
  const auto size = graphic::font->text_size(m_text);
  const int x = dst.width() / 2 - size.x / 2;
  const int y = dst.height() / 2 - size.y / 2;
  const Rect panel(x - panel_margin, y - panel_margin, size.x + 2 * panel_margin, size.y + 2 * panel_margin);
  draw_rect_filled(dst, panel, pal8::black, blend_readable);
  graphic::font->draw(dst, {x, y}, m_text, blend_alpha, text_alpha());
}

} // namespace tutorial
