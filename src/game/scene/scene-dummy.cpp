/*
 * Held keys step a single number, which draw both passes to the pane and prints.
 */
#include "game/scene/scene-dummy.hpp"

#include "core/keys.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/util/primitives.hpp"
#include "game/scene/scene-mgr.hpp"
#include "game/util/test-card.hpp"
#include "util/str-util.hpp"

void Scene_dummy::update(Delta_time) {
  using kvt::keycode;
  if (is_just_pressed(keycode::escape))
    close_scene();
  // Tests for a held key, not a fresh press, so the alpha moves by 1 each update: from 128 to 138
  // in ten.
  if (is_pressed(keycode::up))
    ++m_alpha;
  if (is_pressed(keycode::down))
    --m_alpha;
  // Tested last, so left wins over up and down held in the same step.
  if (is_pressed(keycode::left))
    m_alpha = default_alpha;
}

void Scene_dummy::draw(Image& dst) {
  draw_test_card(dst);
  darken_rect(dst, {20, 20, 400, 300}, m_alpha);
  graphic::font->draw(dst, {30, 30}, U"Alpha : " + n2u32(m_alpha));
  graphic::font->draw(dst, {35, 45}, U"AbCdEf\n123456\n--__-.\n|||\\");
}
