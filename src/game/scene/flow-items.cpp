#include "game/scene/flow-items.hpp"

#include "core/game-settings.hpp"
#include "core/locale.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/font/text-block.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/scene/scene-locale.hpp"
#include "game/scene/scene-mgr.hpp"
#include "game/util/message-mgr.hpp"
#include "settings/settings.hpp"
#include "util/log.hpp"
#include "util/unicode.hpp"

namespace {

/// Longer than a console line's, as the player did not ask for it and has a path to read.
constexpr Seconds unsaved_settings_lifetime = 5;

/// Tells the player that what they changed will not be kept, and which file to mend: in their language, on the band
/// along the bottom edge, which no menu's rows reach, and fitted to the canvas.
void show_unsaved_settings(const Str& file) {
  if (!kvt::message_mgr)
    return;
  utf32 lead = get_locale_str("options.not_saved");
  utf32 path = U'"' + utf8_to_32_lossy(file) + U'"';
  if (graphic::font && graphic::canvas) {
    const int width = Message_mgr::band_text_width(*graphic::canvas);
    lead = break_lines(lead, *graphic::font, width);
    // Not at a space, which a folder's name may hold: the player reads the path to find the file, so all of it shows.
    path = break_lines(path, *graphic::font, width, U"/");
  }
  kvt::message_mgr->print({.lifetime = unsaved_settings_lifetime, .text = lead + U'\n' + path, .on_band = true});
}

} // namespace

Shared<Menu_item> make_back_item() {
  return make_action_item("common.back", close_scene);
}

Shared<Menu_item> make_exit_item() {
  return make_action_item("common.exit", close_scene);
}

Shared<Menu_item> make_saving_exit_item() {
  return make_action_item("common.exit", close_scene_and_save);
}

Shared<Menu_item> make_locale_select_item() {
  return std::make_shared<Menu_text_item>(kvt::locale_select_title, open_scene<Scene_locale_select>);
}

void close_scene_and_save() {
  close_scene();
  try {
    save_config();
  } catch (const std::exception& error) {
    log_error("не удалось сохранить настройки: {}", error.what());
    kvt::pending_warning = get_locale_str("options.save_error");
  }
  if (const Str file = unsaved_settings_file(); !file.empty())
    show_unsaved_settings(file);
}
