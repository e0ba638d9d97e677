/*
 * Turns edits into changes of the shared line `kvt::text_input` and its cursor. Typed edits come
 * in through `apply`, while a held deletion key is read from its state once a step; both ways of
 * deleting end in `erase_before_cursor`.
 */
#include "game/util/text-editor.hpp"

#include "core/keys.hpp"

namespace {

using kvt::keycode;
using Kind = kvt::Text_edit::Kind;

constexpr unsigned erase_threshold = 119;
constexpr unsigned erase_period = 6;

std::size_t move_cursor(int steps) {
  kvt::text_input_pos += steps;
  return kvt::clamp_text_cursor();
}

/// At the very start of the line this takes the first character.
void erase_before_cursor() {
  if (!kvt::text_input.empty())
    kvt::text_input.erase(move_cursor(-1), 1);
}

bool apply_key(keycode key) {
  switch (key) {
    case keycode::text_delete: erase_before_cursor(); return true;
    case keycode::left: move_cursor(-1); return true;
    case keycode::right: move_cursor(1); return true;
    default: return false;
  }
}

} // namespace

void Text_editor::repeat_erasing() {
  m_erase_ticks = is_pressed(keycode::text_delete) ? m_erase_ticks + 1 : 0;
  // The first count above the threshold, 120, is a multiple of 6, so erasing starts there and goes
  // on at 126 and 132.
  if (m_erase_ticks > erase_threshold && m_erase_ticks % erase_period == 0)
    erase_before_cursor();
}

bool Text_editor::apply(const kvt::Text_edit& edit) {
  switch (edit.kind) {
    case Kind::insert: kvt::insert_text_input(edit.text); return true;
    case Kind::clear: kvt::set_text_input({}); return true;
    case Kind::key: return apply_key(edit.key);
  }
  return false;
}
