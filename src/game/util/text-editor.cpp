#include "game/util/text-editor.hpp"

#include "core/keys.hpp"
#include "core/text-input.hpp"

namespace {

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

} // namespace

void Text_editor::update() {
  update_erasing();
  update_cursor();
}

void Text_editor::update_cursor() {
  if (is_just_pressed(kvt::keycode::left))
    move_cursor(-1);
  if (is_just_pressed(kvt::keycode::right))
    move_cursor(1);
}

void Text_editor::update_erasing() {
  m_erase_ticks = is_pressed(kvt::keycode::text_delete) ? m_erase_ticks + 1 : 0;
  const bool repeats = m_erase_ticks > erase_threshold && m_erase_ticks % erase_period == 0;
  if (is_just_pressed(kvt::keycode::text_delete) || repeats)
    erase_before_cursor();
}
