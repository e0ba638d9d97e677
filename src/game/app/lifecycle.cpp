#include "game/app/lifecycle.hpp"

#include "core/game-settings.hpp"
#include "core/hooks.hpp"
#include "core/locale.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/sound/sound-helper.hpp"
#include "game/scene/scene-locale.hpp"
#include "game/scene/scene-main-menu.hpp"
#include "game/scene/scene-mgr.hpp"
#include "game/scene/scene-nickname.hpp"
#include "game/util/message-mgr.hpp"
#include "settings/graphic-presets.hpp"
#include "settings/settings.hpp"
#include "util/log.hpp"

namespace {

/// The language goes on top, since the nickname scene has to be read.
void prepare_first_start() {
  open_scene<Scene_nickname>();
  open_scene<Scene_locale_select>();
  set_default_graphic_preset();
  kvt::set_resize_mode(graphic::default_resize_mode);
}

void queue_first_scenes() {
  log_info("настройка игровых сцен...");
  empty_level_first = false;
  open_scene<Scene_main_menu>();
  if (first_start)
    prepare_first_start();
  first_start = false;
}

} // namespace

void start_game() {
  load_resources();
  load_locale({});
  load_fonts();
  // The second reading: now the palette, the gamma and the keys have their hooks.
  load_config();
  // A file without a scaling mode only now gets the one that suits the monitor.
  kvt::set_resize_mode(graphic::resize_mode);
  load_sounds();
  kvt::message_mgr = std::make_unique<Message_mgr>();
  queue_first_scenes();
  log_info("загрузка завершена");
}

void stop_game() {
  kvt::scene_mgr.clear();
}
