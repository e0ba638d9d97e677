#include "engine/graphic/font/text-block.hpp"

#include <algorithm>
#include <cstdlib>
#include <utility>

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

utf32 break_lines(Text_view text, const Font_base& font, int width, Text_view breaks) {
  const bool at_spaces = breaks.find(U' ') != Text_view::npos;
  utf32 broken;
  utf32 line;
  // The line began where a break ended the one before, so the spaces that would begin it are dropped.
  bool at_break = false;
  // The last line written was ended by a break. Its '\n' waits for what follows, so that spaces dropped at the end of
  // a line of `text` leave no empty line.
  bool ended = false;
  const auto write = [&](Text_view part) {
    if (part.empty())
      return;
    if (std::exchange(ended, false))
      broken.push_back(U'\n');
    broken.append(part);
  };
  const auto break_line = [&](std::size_t end, std::size_t rest) {
    Text_view kept = Text_view(line).substr(0, end);
    if (at_spaces)
      kept = kept.substr(0, kept.find_last_not_of(U' ') + 1);
    // Spaces alone make no line.
    if (!kept.empty()) {
      write(kept);
      ended = true;
    }
    line.erase(0, rest);
    at_break = true;
  };
  for (const char32_t c : text) {
    if (c == U'\n') {
      write(line);
      broken.push_back(c);
      line.clear();
      at_break = ended = false;
      continue;
    }
    if (at_spaces && c == U' ' && at_break && line.empty())
      continue;
    line += c;
    while (line.size() > 1 && font.text_width(line) > width) {
      if (at_spaces && c == U' ') {
        break_line(line.size(), line.size());
        continue;
      }
      // Not after the line's first character, which would be all that the line kept, unless it is a space, which
      // goes with the break.
      const std::size_t gap = line.find_last_of(breaks, line.size() - 2);
      if (gap == utf32::npos || (gap == 0 && line[0] != U' '))
        break_line(line.size() - 1, line.size() - 1);
      else
        break_line(line[gap] == U' ' ? gap : gap + 1, gap + 1);
    }
  }
  write(line);
  return broken;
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
