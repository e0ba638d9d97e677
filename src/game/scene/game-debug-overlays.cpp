/*
 * Lays up to four overlays over a frame, each behind its own switch and in a fixed order, so that
 * a later one covers an earlier one where they meet. The hitboxes come from a separate layer,
 * which is shown and then emptied; the others are drawn straight onto the frame.
 */
#include "game/scene/game-debug-overlays.hpp"

#include "core/debug-switches.hpp"
#include "core/keys.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "game/entity/camera.hpp"
#include "game/entity/collider/collider.hpp"
#include "game/entity/entity-debug.hpp"
#include "game/entity/entity-mgr.hpp"

namespace {

using kvt::keycode;

void flush_debug_layer(Image& dst) {
  insert(dst, *kvt::debug_layer, {}, blend_no_black);
  // Emptied after showing, or the marks of earlier frames would pile up.
  kvt::debug_layer->fill(pal8::black);
}

/// The keys lie as they do under the hands: the actions on the left, the arrows on the right.
void draw_input_panel(Image& dst) {
  // A released key leaves `_` in its place. Either way it is one character, which keeps the lines
  // of the panel aligned.
  const auto key = [](keycode code, char32_t sign) { return utf32(1, is_pressed(code) ? sign : U'_'); };
  const auto arrow = [&key](keycode code) { return key(code, U'#'); };
  utf32 text = key(keycode::mode, U'M') + key(keycode::shoot, U'S') + U"  " + arrow(keycode::up) + U" \n";
  text += U" " + key(keycode::bomb, U'B') + U" " + arrow(keycode::left) + arrow(keycode::down) + arrow(keycode::right) +
          U" \n";
  text += U" " + key(keycode::focus, U'F');
  draw_rect_filled(dst, {5, 300, 65, 55}, pal8::black, blend_readable);
  graphic::font->draw(dst, {10, 305}, text);
}

} // namespace

void draw_game_debug_overlays(Image& dst) {
  if (kvt::debug_hitboxes)
    flush_debug_layer(dst);
  // The collider is asked for before the switch is tested, so the entity manager must exist even
  // with the overlays off. The collider itself may be null.
  if (const Collider* collider = kvt::entity_mgr->collider(); collider && kvt::debug_grid)
    collider->draw_debug(dst, kvt::camera->offset());
  if (kvt::debug_input)
    draw_input_panel(dst);
  if (kvt::debug_memory)
    draw_entity_stats(dst, *kvt::entity_mgr, {5, 5});
}
