/*
 * Runs a slow action behind a picture by spreading it over several steps. Updates do nothing until
 * draw() has set m_drawn; the next one runs the action, and later ones count down to closing.
 */
#include "game/scene/scene-loading.hpp"

#include "core/locale.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/blend.hpp"
#include "engine/graphic/util/dither.hpp"
#include "game/scene/scene-mgr.hpp"
#include "game/util/backdrop.hpp"
#include "game/util/resource-folder.hpp"
#include "util/random.hpp"

namespace {

Shared<Sprite> pick_picture() {
  const Strs names = get_res_files_in("graphic/images/loading screens/");
  // The remainder keeps the index within the list, and the empty check before it avoids a division
  // by zero.
  return names.empty() ? nullptr : sprite_store.find(names[rand_fast_step() % names.size()]);
}

Outlined_layer make_caption() {
  constexpr double height_share = 0.8;
  const utf32 text = get_locale_str("common.loading");
  Image layer(graphic::canvas->width(), graphic::canvas->height());
  // Centred across, at 80% of the height: a text 100 wide on a 640 by 480 canvas starts at (270,
  // 384).
  const Veci pos{(layer.width() - graphic::font->text_width(text)) * 0.5, layer.height() * height_share};
  graphic::font->draw(layer, pos, text, blend_max);
  return {std::move(layer), Outlined_layer::Border::square};
}

} // namespace

Scene_loading::Scene_loading(std::function<void()> action)
    : m_action(std::move(action)), m_picture(pick_picture()), m_caption(make_caption()) {}

void Scene_loading::update(Delta_time) {
  if (m_action_done) {
    // Starting from 10, ten updates pass and the eleventh finds 0 and closes the scene.
    if (m_countdown-- <= 0)
      close_scene();
  } else if (m_drawn) {
    m_action();
    m_action_done = true;
  }
}

void Scene_loading::draw(Image& dst) {
  m_drawn = true;
  draw_backdrop(dst, m_picture);

  // The picture flickers: about every second frame is dithered.
  if (rand_fast(9) > 4)
    dither_ordered(dst);
  m_caption.draw(dst, {});
}
