/*
 * Shows a text until its timer runs out, blinking by the global frame count.
 */
#include "game/util/blink-text.hpp"

#include "core/timing.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/font/text-block.hpp"
#include "engine/graphic/util/insert.hpp"

namespace {
constexpr unsigned blink_frames = 70;
constexpr int margin = 3;
} // namespace

Blink_text::Blink_text(utf32 text, Seconds duration) : m_life(duration), m_text(std::move(text)) {}

bool Blink_text::update(Delta_time dt) {
  // The first completed period ends the effect.
  return m_life.update(dt) != 0;
}

void Blink_text::draw(Image& dst) const {
  // Of 70 frames, remainders 0 to 35 show the box and 36 to 69 hide it.
  if (graphic::frame_count % blink_frames > blink_frames / 2)
    return;
  const Image box = text_picture(m_text, *graphic::font, margin);
  insert(dst, box, {(dst.width() - box.width()) * 0.5, (dst.height() - box.height()) * 0.6});
}
