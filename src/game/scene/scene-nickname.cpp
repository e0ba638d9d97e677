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

/// While a scene above has the keys, as the language choice on a first start does, text entry stays on: what was
/// typed stays in the name, but the keys were that scene's.
void keep_typed_text() {
  for (const kvt::Text_edit& edit : std::exchange(kvt::text_edits, {}))
    if (edit.kind != kvt::Text_edit::Kind::key)
      Text_editor::apply(edit);
}

void stop_text_entry() {
  kvt::text_input_mode = false;
  kvt::text_edits.clear();
}

} // namespace

Scene_nickname::Scene_nickname() {
  kvt::set_text_input(kvt::nickname);
  kvt::text_edits.clear();
  kvt::text_input_mode = true;
}

Scene_nickname::~Scene_nickname() {
  stop_text_entry();
}

void Scene_nickname::update(Delta_time) {
  if (kvt::scene_mgr.came_back())
    keep_typed_text();
  m_editor.repeat_erasing();
  while (const std::optional<kvt::Text_edit> edit = kvt::take_text_edit()) {
    if (Text_editor::apply(*edit))
      continue;
    if (edit->key == kvt::keycode::enable)
      kvt::nickname = kvt::text_input;
    if (edit->key == kvt::keycode::enable || edit->key == kvt::keycode::escape) {
      // What was typed behind it was not meant for the name.
      stop_text_entry();
      close_scene();
      return;
    }
  }
}

void Scene_nickname::draw(Image& dst) {
  constexpr int side_margin = 25;
  const int top_margin = dst.height() / 3 - 6;
  dst.fill(pal8::black);
  draw_text_block(dst, page_text(), *graphic::font, {0, 0, dst.width() - side_margin, dst.height()},
                  {side_margin, top_margin});
}
