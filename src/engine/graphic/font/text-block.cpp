#include "engine/graphic/font/text-block.hpp"

#include <algorithm>
#include <cstdlib>

namespace {
/// Removes the first word from `text` and returns it; empty when only spaces are left.
Text_view take_word(Text_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(U' '), text.size()));
  const Text_view word = text.substr(0, text.find(U' '));
  text.remove_prefix(word.size());
  return word;
}
} // namespace

utf32 wrap_text(Text_view text, const Font_base& font, Veci area) {
  utf32 result;
  utf32 line;
  for (Text_view word = take_word(text); !word.empty(); word = take_word(text)) {
    const std::size_t length_before = line.size();
    line += word;
    if (font.text_width(line) >= area.x) {
      result.append(line, 0, length_before).push_back(U'\n');
      line = word;
    }
    if (font.text_height(result) >= area.y) {
      if (!result.empty())
        result.pop_back();
      return result + U"...";
    }
    line += U' ';
  }
  return result + line;
}

void draw_text_block(Image& dst, Text_view text, const Font_base& font, const Rect& rect, Veci margin) {
  const Veci area{rect.w - std::abs(margin.x), rect.h - std::abs(margin.y)};
  if (area.x < 1 || area.y < 1)
    return;
  font.draw(dst, {rect.x + margin.x, rect.y + margin.y}, wrap_text(text, font, area));
}

Image text_picture(Text_view text, const Font_base& font, int margin) {
  const Veci size = font.text_size(text);
  Image picture(size.x + 2 * margin, size.y + 2 * margin);
  font.draw(picture, {margin, margin}, text);
  return picture;
}
