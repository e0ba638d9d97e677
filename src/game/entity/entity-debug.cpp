/*
 * Shows the inner state of entities as text, lines and coloured dots. Coordinates and hit points
 * go straight to the target image, while hitbox outlines go to the shared kvt::debug_layer and are
 * dropped when it is null. The statistics panel reads the manager's slots and counters, and each
 * dot of its map stands for one slot.
 */
#include "game/entity/entity-debug.hpp"

#include "core/debug-switches.hpp"
#include "core/graphic-settings.hpp"
#include "core/timing.hpp"
#include "engine/graphic/animation/hitbox.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "game/entity/collidable.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/particle.hpp"
#include "util/str-util.hpp"

namespace {

// The numbers leave out offset, which only moves the text. The two lines mark the middle of the
// canvas and do not follow the entity.
void draw_coords(Image& dst, Vec pos, Vec offset) {
  constexpr Vec text_shift(5, 5);
  const utf32 text = U"(" + n2u32(pos.x, 1) + U", " + n2u32(pos.y, 1) + U")";
  graphic::font->draw(dst, Veci(pos + offset + text_shift), text, blend_diff);

  const int w = graphic::canvas_w;
  const int h = graphic::canvas_h;
  draw_line(dst, {0, h / 2}, {w, h / 2}, pal8::white, blend_diff);
  draw_line(dst, {w / 2, 0}, {w / 2, h}, pal8::white, blend_diff);
}

void draw_hp(Image& dst, const Collidable& entity) {
  constexpr Vec text_shift(15, 10);
  graphic::font->draw(dst, Veci(entity.m_phys.pos + text_shift), U"HP: " + n2u32(entity.m_hp), blend_diff);
}

void draw_cross(Image& dst, Pal8 color, Vec center) {
  constexpr Vec across(3, 0);
  constexpr Vec down(0, 3);
  draw_line(dst, center - across, center + across, color);
  draw_line(dst, center - down, center + down, color);
}

void draw_outline(Image& dst, const Polygon& polygon, Vec base, Pal8 color) {
  const std::size_t count = polygon.points.size();
  const auto corner = [&](std::size_t i) {
    // The modulo closes the outline: with four points, the last line runs from corner 3 to corner
    // 4, which is corner 0 again. For an empty polygon the loop below does not run, so there is no
    // division by zero.
    const Vec point = polygon.points[i % count] + polygon.offset + base;
    return Vec(std::ceil(point.x), std::ceil(point.y));
  };
  for (std::size_t i = 0; i < count; ++i)
    draw_line(dst, corner(i), corner(i + 1), color);
}

Pal8 slot_color(const Entity& entity) {
  constexpr Pal8 mid_grey = 111;
  // Tested first, so a dead slot is black whatever its type. The types below must match exactly:
  // an enemy derived from Collidable has an id of its own and comes out white.
  if (!entity.m_status.live)
    return pal8::black;
  if (entity.m_type_id == type_id_of<Collidable>())
    return pal8::red_end;
  return entity.m_type_id == type_id_of<Particle>() ? mid_grey : pal8::white;
}

void draw_slot_map(Image& dst, std::span<Entity* const> slots, Veci corner) {
  constexpr int columns = 140;
  constexpr int rows = 80;
  constexpr int pitch = 2;
  // At most 140 * 80 = 11200 slots are shown, and the rest are left out. Index 141 falls in column
  // 1 of row 1, two pixels right of the corner and two below it.
  const auto shown = static_cast<int>(std::min<std::size_t>(slots.size(), std::size_t{columns} * rows));
  for (int i = 0; i < shown; ++i)
    dst.set(corner.x + i % columns * pitch, corner.y + i / columns * pitch, slot_color(*slots[i]));
}

utf32 memory_text(const Entity_mgr& manager) {
  constexpr double megabyte = 1024 * 1024;
  const auto bytes = static_cast<std::int64_t>(manager.allocated_bytes());
  return U"Allocated: " + n2u32(bytes) + U" Byte (" + n2u32(static_cast<double>(bytes) / megabyte, 2) + U" Mb)\n" +
         U"Lived: " + n2u32(static_cast<std::int64_t>(manager.live_count())) + U" / " +
         n2u32(std::ssize(manager.entities())) + U"\n";
}

} // namespace

void draw_debug_texts(Image& dst, Entity& entity, Vec offset) {
  if (kvt::debug_coords)
    draw_coords(dst, entity.m_phys.pos, offset);
  if (kvt::debug_lives && entity.m_status.collidable)
    if (const Collidable* collidable = entity.as_collidable())
      draw_hp(dst, *collidable);
}

void draw_hitbox(Collidable& entity, Vec offset) {
  const Hitbox* hitbox = entity.get_hitbox();
  if (!hitbox || !kvt::debug_layer)
    return;
  Image& layer = *kvt::debug_layer;
  const Pal8 color = entity.m_status.collided ? pal8::red_end : pal8::white;
  const Vec pos = entity.m_phys.pos + offset;
  for (const Polygon& polygon : hitbox->polygons)
    draw_outline(layer, polygon, floor_vec(pos), color);

  // The polygons' origins only flicker, so as not to hide a small outline.
  constexpr unsigned origin_period = 4;
  // The origins are drawn only when the frame count is a multiple of 4, so in one frame out of
  // four.
  if (graphic::frame_count % origin_period != 0)
    return;
  for (const Polygon& polygon : hitbox->polygons) {
    draw_line(layer, pos, pos + polygon.offset, color);
    draw_cross(layer, color, floor_vec(pos + polygon.offset));
  }
}

void draw_entity_stats(Image& dst, const Entity_mgr& manager, Vec pos) {
  constexpr Vec size(300, 200);
  constexpr Vec map_shift(10, 15);
  constexpr Vec text_shift(10, 158);
  draw_rect(dst, {pos.x, pos.y, size.x, size.y}, pal8::white);
  // One pixel in from each side, 298 x 198, so that the fill leaves the white frame visible.
  const Rect inside(pos.x + 1, pos.y + 1, size.x - 2, size.y - 2);
  draw_rect_filled(dst, inside, pal8::red_start, blend_readable);
  draw_rect_filled(dst, inside, pal8::red_start, blend_readable);
  draw_slot_map(dst, manager.entities(), Veci(pos + map_shift));
  graphic::font->draw(dst, Veci(pos + text_shift), memory_text(manager));
}
