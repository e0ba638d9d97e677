/*
 * Advances and draws what is visible of an entity. Flags and position come from the Entity that
 * this object is part of, and drawing goes from the callbacks under the sprite through light and
 * heat distortion to the callbacks on top.
 */
#include "game/entity/entity-animated.hpp"

#include "core/graphic-settings.hpp"
#include "engine/graphic/util/light.hpp"
#include "game/entity/entity-debug.hpp"
#include "game/entity/entity.hpp"
#include "game/entity/util/heat-distort.hpp"

void Entity_animated::update_effects(Delta_time dt) {
  if (dt <= 0)
    return;
  if (m_heat_distort)
    m_heat_distort->update(dt);
  if (m_light) {
    m_light->timer = static_cast<real>(m_light->timer - dt);
    // A constant light starts over from its full duration; any other keeps counting below zero.
    if (m_light->timer <= 0 && m_light->flags.constant)
      m_light->timer = m_light->duration;
  }
}

void Entity_animated::draw(Image& dst, Vec offset) {
  auto& entity = static_cast<Entity&>(*this);
  const Entity_status& status = entity.m_status;
  if (!status.disable_render) {
    for (const Draw_cb& callback : m_draw_cbs)
      callback(entity, dst, offset);
    m_anim_ctx.draw(dst, entity, offset);
    if (m_light && !status.disable_light && graphic::light_quality != Light_quality::disabled)
      m_light->draw(dst, entity.m_phys.pos + offset);
    if (m_heat_distort && !status.disable_heat_distort)
      m_heat_distort->draw(dst, entity.m_phys.pos + offset);
    for (const Draw_cb& callback : m_draw_after_cbs)
      callback(entity, dst, offset);
  }
  draw_debug_texts(dst, entity, offset);
}
