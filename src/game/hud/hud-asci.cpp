#include "game/hud/hud-asci.hpp"

#include <algorithm>

#include "core/graphic-settings.hpp"
#include "core/timing.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "game/entity/camera.hpp"
#include "game/entity/player/player.hpp"
#include "game/entity/util/hit-test.hpp"
#include "game/hud/hud-util.hpp"
#include "game/util/ranges.hpp"
#include "util/str-util.hpp"

namespace {

constexpr int full_bar_marks = 20;
constexpr int char_width = 7;
constexpr int push_gap = 15;   ///< from an area's edge to the position of a ship pushed out of it
constexpr int crush_depth = 3; ///< a ship that only grazes the line gets away
constexpr int low_energy = 4;  ///< from here down the energy line blinks
constexpr unsigned low_energy_blink_frames = 8;

/// More than a full bar for more than the maximum, but never more than the canvas holds.
int bar_marks(std::int64_t value, std::int64_t max) {
  const real marks = std::ceil(ratio<real>(value, max) * full_bar_marks);
  return static_cast<int>(std::clamp<real>(marks, 0, static_cast<real>(graphic::canvas_w / char_width)));
}

utf32 bar(std::int64_t value, std::int64_t max) {
  utf32 marks(bar_marks(value, max), U'#');
  return marks;
}

int score_digits() {
  return static_cast<int>(std::to_string(std::abs(shown_points())).size());
}

} // namespace

Hud_asci::Hud_asci() : m_areas(make_areas(0, 0, 1)) {}

Hud_asci::Areas Hud_asci::make_areas(int hp_marks, int energy_marks, int score_digits) {
  const auto field = [](int x, int label_width, int chars) {
    return Rect(x, hud_top(), label_width + char_width * chars, static_cast<real>(graphic::canvas_h) - hud_top());
  };
  return {.hp = field(0, 27, hp_marks), .energy = field(186, 16, energy_marks), .points = field(361, 24, score_digits)};
}

void Hud_asci::update(Delta_time) {
  Player* player = player_to_push();
  if (!player)
    return;
  const Areas old = m_areas;
  m_areas = make_areas(bar_marks(player->m_hp, player->m_hp_max), bar_marks(player->m_energy, player->m_energy_max),
                       score_digits());
  m_ship_area = ship_area(*player);

  push_out(*player, m_areas.hp, old.hp);
  push_out(*player, m_areas.points, old.points);
  if (push_out(*player, m_areas.energy, old.energy) && is_squeezed())
    player->sub_hp(player->m_hp);
}

/// Returns whether the ship touched the area.
bool Hud_asci::push_out(Player& player, const Rect& area, const Rect& old_area) const {
  if (!rects_meet(m_ship_area, area))
    return false;
  const bool came_from_above = m_ship_area.x < old_area.x + old_area.w || m_ship_area.y + m_ship_area.h < old_area.y;
  if (came_from_above)
    player.m_phys.pos.y = area.y - push_gap;
  else
    player.m_phys.pos.x = area.x + area.w + push_gap;
  return true;
}

/// A ship that a blast has just thrown into the gap is spared.
bool Hud_asci::is_squeezed() const {
  const bool just_hit = kvt::camera && kvt::camera->shake() > 0;
  return !just_hit && rects_meet(m_ship_area, m_areas.points) &&
         m_ship_area.y + m_ship_area.h > m_areas.energy.y + crush_depth;
}

void Hud_asci::draw(Image& dst) const {
  const Player* player = find_player();
  if (!player)
    return;
  const int y = dst.height() - (graphic::font->height() + 2);
  if (player->m_energy > low_energy || graphic::frame_count % low_energy_blink_frames == 0)
    draw_hud_text(dst, U"EN:" + bar(player->m_energy, player->m_energy_max), {185, y});
  draw_hud_text(dst, U"HP:" + bar(player->m_hp, player->m_hp_max), {10, y});
  draw_hud_text(dst, U"PTS:" + n2u32(shown_points()), {360, y});
  draw_debug_areas({m_areas.hp, m_areas.energy, m_areas.points, m_ship_area});
}
