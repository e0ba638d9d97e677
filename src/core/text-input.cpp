#include "core/text-input.hpp"

#include <algorithm>

#include "util/math.hpp"

std::size_t kvt::clamp_text_cursor() {
  text_input_pos = std::clamp(text_input_pos, 0, saturate_cast<int>(text_input.size()));
  return static_cast<std::size_t>(text_input_pos);
}

void kvt::set_text_input(utf32 text) {
  text_input = std::move(text);
  text_input_pos = saturate_cast<int>(text_input.size());
}

void kvt::insert_text_input(std::u32string_view text) {
  const std::size_t cursor = clamp_text_cursor();
  text_input.insert(cursor, text);
  text_input_pos = saturate_cast<int>(cursor + text.size());
}
