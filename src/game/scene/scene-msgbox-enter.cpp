/*
 * The whole message box is painted once, in the constructor, onto a copy of the canvas; drawing
 * then only shows that copy. Two global replay flags are switched off for the life of the scene
 * and put back by its destructor. Each update checks a timeout and two keys; when one of them
 * fires, the callback runs and the scene queues its own pop.
 */
#include "game/scene/scene-msgbox-enter.hpp"

#include <utility>

#include "core/game-settings.hpp"
#include "core/keys.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/font/text-block.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/pixel-ops.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "game/scene/scene-mgr.hpp"
#include "game/util/backdrop.hpp"

namespace {

constexpr int box_width = 375;
constexpr int box_height = 110;
constexpr Pal8 screen_dimming = 122;
constexpr int box_darkening = 200;
constexpr int frame_inset = 2;
constexpr Pal8 frame_colour = 111;
constexpr Vec title_margin{15, 10};
constexpr Veci text_margin{15, 28};

void draw_box(Image& dst, const Rect& box) {
  const Vec corner = floor_vec({box.x, box.y});
  Image glass(box_width, box_height);
  // The negative offset brings the part of `dst` under the box to the origin of `glass`. Both
  // inserts use the same floored corner, so the blurred piece returns to where it was cut: on a
  // canvas 640 wide, box.x is 132.5 and the corner 132.
  insert(glass, dst, -corner);
  blur_backdrop(glass);
  insert(dst, glass, corner);
  darken_rect(dst, box, box_darkening);
  draw_rect(dst, {box.x + frame_inset, box.y + frame_inset, box.w - 2 * frame_inset, box.h - 2 * frame_inset},
            frame_colour);
}

Image make_picture(const utf32& text, const utf32& title) {
  Image picture = *graphic::canvas;
  apply_table_sub_safe(picture, screen_dimming);

  const Rect box{(picture.width() - box_width) * 0.5, (picture.height() - box_height) * 0.5, box_width, box_height};
  draw_box(picture, box);
  graphic::font->draw(picture, {box.x + title_margin.x, box.y + title_margin.y}, title, blend_avr);
  draw_text_block(picture, text, *graphic::font, box, text_margin);
  return picture;
}

} // namespace

Scene_msgbox_enter::Scene_msgbox_enter(const utf32& text, const utf32& title, std::function<void()> on_close,
                                       Seconds timeout)
    : m_on_close(std::move(on_close)), m_picture(make_picture(text, title)), m_timeout(timeout),
      m_saved_replay_read_mode(std::exchange(kvt::replay_read_mode, false)),
      m_saved_enable_replay(std::exchange(enable_replay, false)) {}

Scene_msgbox_enter::~Scene_msgbox_enter() {
  kvt::replay_read_mode = m_saved_replay_read_mode;
  enable_replay = m_saved_enable_replay;
}

void Scene_msgbox_enter::update(Delta_time dt) {
  // With a period of 0 the timer is never advanced, so only a key can close the box.
  const bool timed_out = m_timeout.period > 0 && m_timeout.update(dt) > 0;
  if (timed_out || is_just_pressed(kvt::keycode::escape) || is_just_pressed(kvt::keycode::enable)) {
    if (m_on_close)
      m_on_close();
    // Only queues the pop, behind anything that the callback has queued, so the scene still exists
    // when this update returns.
    close_scene();
  }
}

void Scene_msgbox_enter::draw(Image& dst) {
  draw_backdrop(dst, m_picture);
}
