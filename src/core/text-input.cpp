/*
 * Keeps what the player does to the line in order between the host's input and the scene that
 * reads it. While `text_edits` is empty, typed text and clears change the line at once. A press of
 * an editing key is queued, and later input then queues behind it. The scene drains the queue with
 * `take_text_edit`, which leaves the line as it is, so the taker has to apply each edit itself.
 */
#include "core/text-input.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "util/math.hpp"

namespace {

using kvt::keycode;

constexpr std::array editing_keys{keycode::text_delete, keycode::left,   keycode::right,  keycode::up,
                                  keycode::down,        keycode::enable, keycode::escape, keycode::console};

bool edits_line(keycode key) {
  return std::ranges::find(editing_keys, key) != editing_keys.end();
}

} // namespace

std::size_t kvt::clamp_text_cursor() {
  text_input_pos = std::clamp(text_input_pos, 0, saturate_cast<int>(text_input.size()));
  return static_cast<std::size_t>(text_input_pos);
}

void kvt::set_text_input(utf32 text) {
  text_input = std::move(text);
  text_input_pos = saturate_cast<int>(text_input.size());
}

void kvt::insert_text_input(std::u32string_view text) {
  // `insert` throws for a position past the end, so the cursor is clamped first: with 9 in a line
  // of 5, "ab" goes in at 5 and the cursor ends at 7.
  const std::size_t cursor = clamp_text_cursor();
  text_input.insert(cursor, text);
  text_input_pos = saturate_cast<int>(cursor + text.size());
}

void kvt::report_key_change(keycode key, Key_change change) {
  report_key(key, change != Key_change::release);
  if (change == Key_change::press && text_input_mode && edits_line(key))
    text_edits.push_back({.kind = Text_edit::Kind::key, .text = {}, .key = key});
}

void kvt::type_text(std::u32string_view text) {
  if (!text_input_mode)
    return;
  // Typing a, delete, b, c puts a into the line and queues two edits: the key and the insertion
  // "bc".
  if (text_edits.empty())
    insert_text_input(text);
  // Characters typed one after another go in one after another, so they may as well wait as one text.
  else if (text_edits.back().kind == Text_edit::Kind::insert)
    text_edits.back().text += text;
  else
    text_edits.push_back({.kind = Text_edit::Kind::insert, .text = utf32(text), .key = keycode::none});
}

void kvt::clear_typed_text() {
  if (!text_input_mode)
    return;
  if (text_edits.empty())
    set_text_input({});
  else
    text_edits.push_back({.kind = Text_edit::Kind::clear, .text = {}, .key = keycode::none});
}

std::optional<kvt::Text_edit> kvt::take_text_edit() {
  if (text_edits.empty())
    return std::nullopt;
  Text_edit edit = std::move(text_edits.front());
  text_edits.pop_front();
  return edit;
}
