/*
 * Gives the HUDs their common text drawing, their measures and the test for being solid. The
 * difficulty is read at each call, so a change shows at once both in the look of the text and in
 * whether `player_to_push` yields a ship.
 */
#include "game/hud/hud-util.hpp"

#include "core/debug-switches.hpp"
#include "core/game-settings.hpp"
#include "core/graphic-settings.hpp"
#include "core/timing.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/font/text-block.hpp"
#include "engine/graphic/util/expand.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/pixel-ops.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "game/entity/entity-debug.hpp"
#include "game/entity/player/player.hpp"

namespace {

constexpr int hud_height = 17;

bool is_solid() {
  return kvt::difficulty != Difficulty::easy;
}

/// Blends every second pixel. The squares swap with each frame, which the eye takes for half transparency.
template <blend_pf blend>
void insert_checkered(Image& dst, const Image& src, Vec pos) {
  // Rounding down also holds left of and above the image, where a cast would move -0.5 to 0
  // instead of -1.
  const int left = static_cast<int>(std::floor(pos.x));
  const int top = static_cast<int>(std::floor(pos.y));
  for (int y = 0; y < src.height(); ++y)
    for (int x = static_cast<int>((y + graphic::frame_count) % 2); x < src.width(); x += 2)
      dst.set(left + x, top + y, src(x, y), blend);
}

} // namespace

real hud_top() {
  return static_cast<real>(graphic::canvas_h - hud_height);
}

std::int64_t shown_points() {
  // A score of 12345 shows as 123, and -50 shows as 0.
  return kvt::points / 100;
}

void draw_hud_text(Image& dst, const utf32& text, Vec pos) {
  const Image letters = text_picture(text, *graphic::font, 1);

  Image outline = letters;
  apply_table_inv_safe(outline);
  expand_box(outline);
  // The outline goes in first so that the letters are blended over it.
  insert_checkered<blend_min>(dst, outline, pos);

  if (is_solid())
    insert(dst, letters, pos, blend_max);
  else
    insert_checkered<blend_max>(dst, letters, pos);
}

Player* player_to_push() {
  // Null stands both for no player and for easy, so callers need a single check.
  return is_solid() ? find_player() : nullptr;
}

Rect ship_area(const Player& player) {
  // A ship at (100, 200) gets a box from (85, 198) to (116, 215).
  return {player.m_phys.pos.x - 15, player.m_phys.pos.y - 2, 31, 17};
}

void draw_debug_areas(std::initializer_list<Rect> areas) {
  if (!kvt::debug_hitboxes || !kvt::debug_layer)
    return;
  for (const Rect& area : areas)
    draw_rect(*kvt::debug_layer, area, pal8::white);
}
