#include "game/scene/flow-items.hpp"

#include "core/game-settings.hpp"
#include "core/locale.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/scene/scene-locale.hpp"
#include "game/scene/scene-mgr.hpp"
#include "settings/settings.hpp"
#include "util/log.hpp"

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
}
