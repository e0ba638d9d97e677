#pragma once
// What the HUDs share.
#include <initializer_list>

#include "core/image-fwd.hpp"
#include "engine/graphic/util/rect.hpp"
#include "util/types.hpp"
#include "util/vec.hpp"

class Player;

/// The top of the HUD's line.
real hud_top();

/// Where the three fields of a numeric HUD begin.
struct Hud_fields {
  Vec hp{5, hud_top()};
  Vec energy{190, hud_top()};
  Vec points{380, hud_top()};
};

/// The score as the player sees it.
std::int64_t shown_points();

/// Draws text over a flickering dark outline. On easy, where the ship can fly through it, the text flickers too.
void draw_hud_text(Image& dst, const utf32& text, Vec pos);

/// The player, if there is one and the difficulty makes the HUD solid.
Player* player_to_push();

/// The box that a solid HUD takes the ship for.
Rect ship_area(const Player& player);

/// Outlines the areas in the debug layer while hitboxes are shown.
void draw_debug_areas(std::initializer_list<Rect> areas);
