/*
 * Turns the timing globals into a text panel and draws it on the given image. Each draw takes one
 * sample through `sample_text`, so the averaged history moves on by one value per call. The text
 * is then measured, the panel is painted to that size, and the glyphs go on top. Measuring and
 * setting leave out the letter spacing alike, so the panel fits its text.
 */
#include "game/app/debug-overlay.hpp"

#include <fmt/core.h>

#include <numeric>

#include "core/timing.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "util/unicode.hpp"

namespace {

constexpr std::size_t history_size = 60;
constexpr float min_load = 0.0002f;
constexpr float max_load = 10;

constexpr int panel_origin = 12;
constexpr int text_origin = 20;
constexpr int extra_width = 14;
constexpr int extra_height = 20;

// The text is set without the font's letter spacing: with it the longest lines would run off the default canvas.

int tight_width(const Font_base& font, Text_view text) {
  // Multiplying first leaves a single rounding at the end: a width of 90, cells of 8 and a spacing
  // of 1 give 90 * 8 / 9 = 80.
  return font.text_width(text) * font.cell_width() / (font.cell_width() + font.letter_spacing());
}

void draw_tight(Image& dst, const Font_base& font, Text_view text) {
  Veci pen{text_origin, text_origin};
  for (const char32_t c : text) {
    if (c == U'\n') {
      pen = {text_origin, pen.y + font.height() + font.line_spacing()};
    } else {
      font.draw(dst, pen, {&c, 1});
      pen.x += font.cell_width();
    }
  }
}

} // namespace

Str Debug_overlay::sample_text() {
  // The lower bound keeps `1 / load` finite, at about 5000 or less, even when both times are 0.
  const float load = std::clamp(static_cast<float>(kvt::tick_time + graphic::soft_draw_time), min_load, max_load);
  if (m_history.size() >= history_size)
    m_history.pop_front();
  // Pushing before averaging keeps the divisor at 1 or more.
  m_history.push_back(1 / load);
  const float average = std::accumulate(m_history.begin(), m_history.end(), 0.f) / static_cast<float>(m_history.size());

  return fmt::format("Dt real         {:.7f}   Safe  {:.7f}\n"
                     "Draw time Soft. {:.7f}   Hard. {:.7f}\n"
                     "Tick time       {:.7f}   UPS   {:.1f}\n"
                     "FPS             {:.1f}\n"
                     "Perfomance      {:.1f}\n"
                     "Perfomance avr. {:.0f}\n"
                     "Render lag      [{}]",
                     kvt::real_dt, kvt::safe_dt, graphic::soft_draw_time, graphic::last_frame_interval, kvt::tick_time,
                     kvt::cur_ups, graphic::cur_fps, 1.0 / load, std::floor(average), graphic::render_lag ? '#' : ' ');
}

void Debug_overlay::draw(Image& dst) {
  const Font_base& font = *graphic::font_mono;
  const utf32 text = utf8_to_32(sample_text());
  m_widest = std::max(m_widest, tight_width(font, text));

  const Rect panel(panel_origin, panel_origin, m_widest + extra_width, font.text_height(text) + extra_height);
  draw_rect_filled(dst, panel, pal8::black, blend_readable);
  draw_rect(dst, panel, pal8::white, blend_diff);
  draw_tight(dst, font, text);
}

void draw_debug_overlay(Image& dst) {
  // Static, so the history and the greatest width carry over between frames.
  static Debug_overlay overlay;
  overlay.draw(dst);
}
