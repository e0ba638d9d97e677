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

utf32 break_lines(Text_view text, const Font_base& font, int width) {
  utf32 broken;
  utf32 line;
  // Spaces where a line is broken go with the break, on both sides of it.
  bool after_break = false;
  const auto break_line = [&](std::size_t end, std::size_t rest) {
    const Text_view kept = Text_view(line).substr(0, end);
    broken.append(kept.substr(0, kept.find_last_not_of(U' ') + 1)).push_back(U'\n');
    line.erase(0, rest);
    after_break = true;
  };
  for (const char32_t c : text) {
    if (c == U'\n') {
      broken.append(line).push_back(c);
      line.clear();
      after_break = false;
      continue;
    }
    if (c == U' ' && after_break && line.empty())
      continue;
    line += c;
    while (line.size() > 1 && font.text_width(line) > width) {
      if (c == U' ') {
        break_line(line.size(), line.size());
        break;
      }
      // Not at the line's first character, which would be all that the line kept.
      const std::size_t gap = line.find_last_of(U" /", line.size() - 2);
      if (gap == utf32::npos || gap == 0)
        break_line(line.size() - 1, line.size() - 1);
      else
        break_line(line[gap] == U'/' ? gap + 1 : gap, gap + 1);
    }
  }
  return broken + line;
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
