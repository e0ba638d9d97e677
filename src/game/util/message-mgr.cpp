#include "game/util/message-mgr.hpp"

#include <algorithm>

#include "core/timing.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/font/text-block.hpp"
#include "util/log.hpp"

namespace {

utf32 full_text(const Message& msg) {
  return msg.generator ? msg.text + msg.generator() : msg.text;
}

/// A blinking message is dark for the first half of its period; a period of 1 has no second half.
bool is_lit(const Message& msg) {
  if (msg.blink == 0)
    return true;
  return msg.blink > 1 && graphic::frame_count % msg.blink >= msg.blink / 2;
}

} // namespace

void Message_mgr::print(const Message& msg) {
  if (msg.color != pal8::white)
    log_error("Message_mgr: need impl for other colors");
  if (msg.on_band)
    std::erase_if(m_messages, [&](const Message& shown) { return shown.on_band && shown.text == msg.text; });
  m_messages.push_back(msg);
  if (m_messages.size() > max_messages)
    m_messages.pop_front();
}

void Message_mgr::update(Delta_time dt) {
  std::vector<std::function<void()>> endings;
  for (auto msg = m_messages.begin(); msg != m_messages.end();) {
    if (msg->lifetime > 0) {
      msg->lifetime -= dt;
      ++msg;
      continue;
    }
    if (msg->on_end)
      endings.push_back(std::move(msg->on_end));
    msg = m_messages.erase(msg);
  }
  for (const auto& on_end : endings)
    on_end();
}

void Message_mgr::draw(Image& dst) const {
  draw_block(dst);
  draw_band(dst);
}

utf32 Message_mgr::block_text(const Message& msg, const Image& dst) const {
  utf32 text = full_text(msg);
  const Font_base& font = *graphic::font;
  if (font.text_width(text) <= dst.width())
    return text;
  // The block is centred by the font's measure, which counts a line break as a character of the line that it opens;
  // without room for one, the lines would reach into the margins.
  const int width = band_text_width(dst) - (font.text_width(U"\n") - font.text_width(U""));
  const auto broken =
      std::ranges::find_if(m_broken, [&](const Broken_text& b) { return b.width == width && b.text == text; });
  if (broken != m_broken.end())
    return broken->lines;
  if (m_broken.size() == 2 * max_messages)
    m_broken.pop_front();
  utf32 lines = break_lines(text, font, width);
  return m_broken.emplace_back(Broken_text{std::move(text), width, std::move(lines)}).lines;
}

void Message_mgr::draw_block(Image& dst) const {
  utf32 block;
  for (const Message& msg : m_messages)
    if (!msg.on_band)
      block += block_text(msg, dst) + U'\n';
  const Veci size = graphic::font->text_size(block);
  Vec pos = Vec(dst.width() - size.x, dst.height() - size.y) / 2;

  // A message's lines, broken or not, are drawn together, and the next message starts below all of them.
  for (const Message& msg : m_messages) {
    if (msg.on_band)
      continue;
    const utf32 text = block_text(msg, dst);
    if (is_lit(msg))
      graphic::font->draw(dst, Veci(pos), text, msg.blend, static_cast<int>(graphic::frame_count));
    pos.y += static_cast<real>(graphic::font->text_height(text));
  }
}

void Message_mgr::draw_band(Image& dst) const {
  const Font_base& font = *graphic::font;
  // Unlike the block's, these lines are laid out as the font draws them, so that none touches the next.
  const int line_pitch = font.height() + font.line_spacing();
  const auto lines_of = [](const utf32& text) { return 1 + static_cast<int>(std::ranges::count(text, U'\n')); };
  int lines = 0;
  for (const Message& msg : m_messages)
    if (msg.on_band)
      lines += lines_of(full_text(msg));
  if (lines == 0 || dst.height() == 0)
    return;

  const int top = std::max(0, dst.height() - (lines * line_pitch - font.line_spacing() + 2 * band_margin.y) - 1);
  std::ranges::fill(dst.row(top), pal8::white);
  for (int y = top + 1; y < dst.height(); ++y)
    std::ranges::fill(dst.row(y), pal8::black);

  Veci pos{band_margin.x, top + 1 + band_margin.y};
  for (const Message& msg : m_messages) {
    if (!msg.on_band)
      continue;
    const utf32 text = full_text(msg);
    if (is_lit(msg))
      font.draw(dst, pos, text, msg.blend, static_cast<int>(graphic::frame_count));
    pos.y += lines_of(text) * line_pitch;
  }
}
