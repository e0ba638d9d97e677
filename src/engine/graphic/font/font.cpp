/*
 * Derives a text's height from its line breaks; none means one line.
 */
#include "engine/graphic/font/font.hpp"

#include <algorithm>

int Font_base::text_height(Text_view text) const {
  const int lines = 1 + static_cast<int>(std::ranges::count(text, U'\n'));
  return lines * m_line_spacing * m_height;
}
