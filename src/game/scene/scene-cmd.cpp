#include "game/scene/scene-cmd.hpp"

#include <fmt/format.h>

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
#include "util/log.hpp"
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

/// What an edit of the line asks of the console beyond the line itself.
struct Console_request {
  std::optional<utf32> line; ///< Enter has ended this line
  bool close = false;
};

Console_request edit_line(const kvt::Text_edit& edit) {
  if (Text_editor::apply(edit))
    return {};
  switch (edit.key) {
    case keycode::enable: return {.line = std::exchange(kvt::text_input, {}), .close = false};
    case keycode::escape:
    case keycode::console: return {.line = std::nullopt, .close = true};
    case keycode::up: set_line(g_cmd.last_line()); return {};
    case keycode::down:
      if (const Strs lines = completions(); !lines.empty())
        set_line(lines.front());
      return {};
    default: return {};
  }
}

/// Takes what is left of `kvt::text_edits` as the console would, but runs none of the lines: the log names them.
/// What follows the last Enter stays in the line.
void drop_typed_ahead(Str_view why) {
  Strs lines;
  while (const std::optional<kvt::Text_edit> edit = kvt::take_text_edit())
    if (const Console_request request = edit_line(*edit); request.line)
      lines.push_back(fmt::format("\"{}\"", command_text(*request.line)));
  if (!lines.empty())
    log_warning("{}: не выполнены строки, набранные заранее ({}): {}", why, lines.size(),
                fmt::format("{}", fmt::join(lines, ", ")));
}

} // namespace

Scene_cmd::Scene_cmd() : m_background(*graphic::canvas) {
  kvt::text_input_mode = true;
  kvt::text_input.clear();
}

Scene_cmd::~Scene_cmd() {
  // When covered, it has let go of the edits already, and they may be another scene's now.
  if (!m_covered) {
    try {
      drop_typed_ahead("консоль закрыта");
    } catch (...) {
      // Only the log line is lost.
      kvt::text_edits.clear();
    }
  }
  kvt::text_input_mode = false;
}

// A scene that a command has opened must not type into the hidden line, and may want a console of its own.
// What was typed behind that command was meant for this console as it was, not for when it comes back; but what
// follows the last Enter is this console's line, which waits for it aside, as the scene above may want the line.
void Scene_cmd::on_covered() {
  m_covered = true;
  kvt::text_input_mode = false;
  drop_typed_ahead("консоль перекрыта другой сценой");
  m_covered_line = std::exchange(kvt::text_input, {});
}

void Scene_cmd::update(Delta_time) {
  if (std::exchange(m_covered, false))
    kvt::set_text_input(std::exchange(m_covered_line, {}));
  kvt::text_input_mode = true;
  m_editor.repeat_erasing();
  // One line a step, so that each line typed ahead runs as if it had been typed alone; a close waits for the lines
  // typed before it.
  while (const std::optional<kvt::Text_edit> edit = kvt::take_text_edit()) {
    const Console_request request = edit_line(*edit);
    if (request.line) {
      g_cmd.exec(command_text(*request.line));
      return;
    }
    if (request.close) {
      close_scene();
      // Escape and the console key pressed together close the scene below as well, as each closes one.
      const keycode other = edit->key == keycode::escape ? keycode::console : keycode::escape;
      if (std::ranges::find(kvt::text_edits,
                            kvt::Text_edit{.kind = kvt::Text_edit::Kind::key, .text = {}, .key = other}) !=
          kvt::text_edits.end())
        close_scene();
      return;
    }
  }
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
