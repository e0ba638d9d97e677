/*
 * Builds the instruction texts from translated strings and the current names of the keys. Every
 * call reads the key state and the translation again, so callers must ask for a new text to show a
 * change.
 */
#include "game/level/tutorial/hints.hpp"

#include "core/keys.hpp"
#include "core/locale.hpp"

namespace tutorial {
namespace {

using kvt::keycode;

/// Blanks keep the place of the brackets, so that the line does not jump.
utf32 key_indicator(keycode key, char32_t open, char32_t close) {
  const Key_info* info = find_key_info(key);
  // A key without an entry gets an empty name and leaves only its brackets or blanks.
  const utf32 name = info ? info->name : utf32{};
  // A shoot key named Z reads "<Z>" while held and " Z " otherwise.
  return is_pressed(key) ? open + name + close : U' ' + name + U' ';
}

utf32 motion_line(const Str& title_key, keycode key) {
  return U"\n" + get_locale_str(title_key) + U" - " + key_indicator(key, U'{', U'}');
}

} // namespace

utf32 motion_keys_text() {
  utf32 text = get_locale_str("tutorial.text.move_keys");
  text += motion_line("input.left", keycode::left);
  text += motion_line("input.right", keycode::right);
  text += motion_line("input.up", keycode::up);
  text += motion_line("input.down", keycode::down);
  return text;
}

utf32 shoot_key_text() {
  return get_locale_str("tutorial.text.shoot_key") + U": " + key_indicator(keycode::shoot, U'<', U'>');
}

utf32 focus_key_text() {
  return get_locale_str("tutorial.text.focus_key") + U": " + key_indicator(keycode::focus, U'[', U']');
}

} // namespace tutorial
