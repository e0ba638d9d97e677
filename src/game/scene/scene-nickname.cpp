#include "game/scene/scene-nickname.hpp"

#include <optional>
#include <utility>

#include "core/game-settings.hpp"
#include "core/keys.hpp"
#include "core/locale.hpp"
#include "core/text-input.hpp"
#include "core/timing.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/font/text-block.hpp"
#include "game/scene/scene-mgr.hpp"

namespace {

utf32 enable_key_name() {
  const Key_info* binding = find_key_info(kvt::keycode::enable);
  return binding ? binding->name : U"?";
}

utf32 page_text() {
  constexpr unsigned blink_frames = 40;
  utf32 text = get_locale_str("nickname.enter_name") + U": " + kvt::text_input;
  if (graphic::frame_count % blink_frames > blink_frames / 2)
    text += U'<';
  text += U'\n' + get_locale_str("nickname.press_key");
  text += U" <" + enable_key_name() + U"> " + get_locale_str("nickname.for_exit");
  text += U'\n' + get_locale_str("nickname.copy_paste");
  return text;
}

/// Puts the name back together as it was typed.
void join_entered_lines() {
  utf32 text;
  for (const utf32& line : std::exchange(kvt::text_input_lines, {}))
    text += line;
  kvt::set_text_input(text + kvt::text_input);
}

} // namespace

Scene_nickname::Scene_nickname() {
  kvt::set_text_input(kvt::nickname);
  kvt::text_input_lines.clear();
  kvt::text_input_mode = true;
}

Scene_nickname::~Scene_nickname() {
  kvt::text_input_mode = false;
}

void Scene_nickname::update(Delta_time) {
  // Text entry stays on while a scene above has the keys, as the language choice on a first start does, so the Enters
  // that worked that scene have cut the name into lines. They confirmed nothing here.
  if (kvt::scene_mgr.came_back() && !kvt::text_input_lines.empty())
    join_entered_lines();
  m_editor.update();

  const std::optional<utf32> name = kvt::take_entered_line();
  if (name)
    kvt::nickname = *name;
  if (name || is_just_pressed(kvt::keycode::escape)) {
    kvt::text_input_mode = false;
    close_scene();
  }
}

void Scene_nickname::draw(Image& dst) {
  constexpr int side_margin = 25;
  const int top_margin = dst.height() / 3 - 6;
  dst.fill(pal8::black);
  draw_text_block(dst, page_text(), *graphic::font, {0, 0, dst.width() - side_margin, dst.height()},
                  {side_margin, top_margin});
}
