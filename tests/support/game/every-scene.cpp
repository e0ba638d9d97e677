/*
 * Calls update, with no time passing, and then draw on one scene after another: first the entries
 * of the console's scene table, then others built by hand.
 */
#include "support/game/every-scene.hpp"

#include "engine/graphic/image/canvas.hpp"
#include "game/cmd/scene-table.hpp"
#include "game/scene/scene-difficulty.hpp"
#include "game/scene/scene-epge-list.hpp"
#include "game/scene/scene-game-options.hpp"
#include "game/scene/scene-gamma.hpp"
#include "game/scene/scene-input.hpp"
#include "game/scene/scene-loading.hpp"
#include "game/scene/scene-locale.hpp"
#include "game/scene/scene-msgbox-enter.hpp"
#include "game/scene/scene-nickname.hpp"
#include "game/scene/scene-options.hpp"

namespace {

// The rvalue reference only binds and moves nothing. What `make()` returns lives until the end of
// the calling statement, as do the temporaries below, so a temporary scene is gone before the next
// is built.
void step_and_draw(Scene&& scene) {
  scene.update(0);
  scene.draw(*graphic::canvas);
}

} // namespace

void draw_every_scene() {
  for (const Scene_entry& entry : scene_table())
    step_and_draw(std::move(*entry.make()));

  // Those that the console cannot open.
  step_and_draw(Scene_options());
  step_and_draw(Scene_locale_select());
  step_and_draw(Scene_nickname());
  step_and_draw(Scene_difficulty());
  step_and_draw(Scene_game_options());
  step_and_draw(Scene_gamma());
  step_and_draw(Scene_input());
  step_and_draw(Scene_epge_list());
  step_and_draw(Scene_loading([] {}));
  step_and_draw(Scene_msgbox_enter(U"text", U"title"));
}
