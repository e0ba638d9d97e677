#include "core/text-input.hpp"

#include <algorithm>
#include <utility>

#include "core/keys.hpp"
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

void kvt::end_text_input_line() {
  text_input_lines.push_back(std::exchange(text_input, {}));
}

std::optional<utf32> kvt::take_entered_line() {
  if (text_input_lines.empty() && is_just_pressed(keycode::enable))
    end_text_input_line();
  if (text_input_lines.empty())
    return std::nullopt;
  utf32 line = std::move(text_input_lines.front());
  text_input_lines.pop_front();
  return line;
}
