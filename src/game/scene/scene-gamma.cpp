/*
 * Lets the player adjust gamma beside a test picture under fixed viewing conditions. The
 * constructor remembers the window mode and palette before it changes them, and the destructor
 * puts them back, however the scene is left. The gamma itself is not restored, so it keeps the
 * value chosen.
 */
#include "game/scene/scene-gamma.hpp"

#include "core/hooks.hpp"
#include "core/locale.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/insert.hpp"
#include "game/menu/advanced-text-menu.hpp"
#include "game/menu/item/number-item.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/scene/flow-items.hpp"
#include "game/scene/scene-mgr.hpp"
#include "util/log.hpp"

namespace {

constexpr double gamma_step = 0.005;
constexpr int picture_right_margin = 15;
constexpr int picture_top = 60;

Shared<Menu_item> make_gamma_item() {
  const utf32 name = get_locale_str("graphic_menu.gamma.gamma_value");
  return std::make_shared<Menu_double_item>(
      name, [] { return graphic::gamma; }, [](double gamma) { kvt::set_gamma(gamma); }, gamma_step,
      get_locale_str("graphic_menu.gamma.description.gamma_value"));
}

void reset_and_close() {
  kvt::set_gamma(1);
  close_scene();
}

} // namespace

// The initialisers must read the settings before the body overrides them. An empty palette name
// stands for the default file, so that the destructor has a real name to load.
Scene_gamma::Scene_gamma()
    : m_test_image(sprite_store.find("graphic/images/misc/gamma test.png")), m_saved_fullscreen(graphic::fullscreen),
      m_saved_palette(graphic::palette_file.empty() ? graphic::default_palette_file : graphic::palette_file) {
  Menu_items items{make_gamma_item(), make_action_item("common.reset", reset_and_close), make_exit_item()};
  m_menu = std::make_unique<Advanced_text_menu>(get_locale_str("graphic_menu.gamma.title"), std::move(items));

  kvt::set_fullscreen(false);
  kvt::load_palette(graphic::default_palette_file);
}

Scene_gamma::~Scene_gamma() {
  // An exception must not leave a destructor, as that would end the program.
  try {
    kvt::set_fullscreen(m_saved_fullscreen);
    kvt::load_palette(m_saved_palette);
  } catch (const std::exception& error) {
    log_error("не удалось вернуть режим окна и палитру: {}", error.what());
    // The player's choices still reach the settings file.
    graphic::fullscreen = m_saved_fullscreen;
    // The failed call may have come before either setting was restored, so both are written
    // directly. The saved name can be moved from, as the object is going away.
    graphic::palette_file = std::move(m_saved_palette);
  }
}

// The picture keeps to the right edge: 200 pixels wide on a 640 wide image, it starts at 640 - 200
// - 15 = 425.
void Scene_gamma::draw(Image& dst) {
  m_menu->draw(dst);
  if (m_test_image)
    insert(dst, *m_test_image, {dst.width() - m_test_image->width() - picture_right_margin, picture_top});
}
