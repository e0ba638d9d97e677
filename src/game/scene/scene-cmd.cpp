#include "game/scene/scene-cmd.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/keys.hpp"
#include "core/text-input.hpp"
#include "core/timing.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "engine/graphic/util/copy.hpp"
#include "engine/graphic/util/pixel-ops.hpp"
#include "game/cmd/cmd.hpp"
#include "game/scene/scene-mgr.hpp"
#include "game/util/message-mgr.hpp"
#include "util/unicode.hpp"

namespace {

using kvt::keycode;

constexpr Pal8 dim_under_messages = 30;
constexpr Pal8 dim_over_messages = 110;
constexpr Veci prompt_pos{15, 15};
constexpr Veci hints_pos{15, 30};

void set_line(const Str& line) {
  kvt::set_text_input(utf8_to_32_lossy(line));
}

/// A line as the commands take it. A key may type a value that is no character at all; it becomes U+FFFD.
Str command_text(utf32 line) {
  constexpr char32_t last_code_point = 0x10FFFF;
  std::ranges::replace_if(
      line, [](char32_t code) { return code > last_code_point; }, U'\uFFFD');
  return utf32_to_8(line);
}

Strs completions() {
  return g_cmd.complete(command_text(kvt::text_input));
}

utf32 prompt_text() {
  constexpr unsigned blink_frames = 30;
  utf32 line = kvt::text_input;
  if (graphic::frame_count % blink_frames >= blink_frames / 2)
    line.insert(kvt::clamp_text_cursor(), 1, U'<');
  return U"Команда: " + line;
}

utf32 hints_text() {
  constexpr std::size_t rule_length = 32;
  constexpr std::size_t max_hints = 23;
  Strs hints = completions();
  hints.resize(std::min(hints.size(), max_hints));
  utf32 text = utf32(rule_length, U'_') + U'\n';
  for (const Str& hint : hints)
    text += utf8_to_32_lossy(hint) + U'\n';
  return text;
}

} // namespace

Scene_cmd::Scene_cmd() : m_background(*graphic::canvas) {
  kvt::text_input_mode = true;
  kvt::text_input.clear();
  kvt::text_input_lines.clear();
}

Scene_cmd::~Scene_cmd() {
  kvt::text_input_mode = false;
}

// A scene that a command has opened must not type into the hidden line, and may want a console of its own.
// The lines typed ahead of that command were meant for this console as it was, not for when it comes back.
void Scene_cmd::on_covered() {
  kvt::text_input_mode = false;
  kvt::text_input_lines.clear();
}

void Scene_cmd::update(Delta_time) {
  kvt::text_input_mode = true;
  if (is_just_pressed(keycode::escape))
    close_scene();
  if (is_just_pressed(keycode::console))
    close_scene();

  m_editor.update_erasing();
  // One line a step, so that each line typed ahead runs as if it had been typed alone.
  if (const std::optional<utf32> line = kvt::take_entered_line())
    g_cmd.exec(command_text(*line));
  // After the recall, so that left in the same step moves back from the end of the recalled line.
  if (is_just_pressed(keycode::up))
    set_line(g_cmd.last_line());
  Text_editor::update_cursor();
  if (is_just_pressed(keycode::down))
    if (const Strs lines = completions(); !lines.empty())
      set_line(lines.front());
}

void Scene_cmd::draw(Image& dst) {
  fast_copy(dst, m_background);
  apply_table_sub_safe(dst, dim_under_messages);
  kvt::message_mgr->draw(dst);
  apply_table_sub_safe(dst, dim_over_messages);
  graphic::font->draw(dst, prompt_pos, prompt_text());
  graphic::font->draw(dst, hints_pos, hints_text());
}

void open_console_on_key() {
  if (!is_just_pressed(keycode::console) || kvt::text_input_mode || kvt::rebind_wait)
    return;
  // The console is updated in this very step, and would take the press for the one that closes it.
  key_state(keycode::console).was_pressed = true;
  open_scene<Scene_cmd>();
}
