/*
 * Carries animation settings from JSON to entities. `load` resolves names to animation pointers
 * and blend functions once, and `accept` copies the results into each new entity, whose own
 * context then tracks the playing.
 */
#include "game/entity/util/anim-info.hpp"

#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/graphic/animation/contour.hpp"
#include "game/entity/entity.hpp"
#include "game/util/ranges.hpp"
#include "util/json-util.hpp"
#include "util/log.hpp"

namespace {

real random_speed_scale(real low, real high) {
  // Bounds of -1 and 2 can give a negative draw, which becomes 0 and freezes the animation.
  constexpr real fastest = 30;
  return std::clamp(rand_between(low, high), 0.f, fastest);
}

} // namespace

const Anim* light_mask_of(const Str& name) {
  return make_contour_anim(name, name + ".light_mask").get();
}

void Anim_info::load(const json& node) {
  if (node.empty()) {
    log_debug("пустая нода с анимацией, выход из функции");
    return;
  }

  // A name that the registry lacks is logged by the registry itself.
  const Str name = json_value<Str>(node, "name", {});
  if (!name.empty() && anim_mgr)
    anim = anim_mgr->find_anim(name).get();
  else if (!name.empty())
    log_debug("нет анимации с именем\"{}\"", name);

  fixed_deg = json_value(node, "fixed_deg", false);
  default_deg = json_value<real>(node, "default_deg", 0);
  return_back = json_value(node, "return_back", false);
  rand_cur_frame = json_value(node, "rand_cur_frame", false);
  anim_speed_scale = json_value<std::vector<real>>(node, "anim_speed_scale", {});
  layer_up = json_value(node, "layer_up", false);
  ignore_scatter = json_value(node, "ignore_scatter", false);
  disable_motion = json_value(node, "disable_motion", false);

  if (const Str blend = json_value<Str>(node, "blend_f", {}); !blend.empty())
    blend_f = find_blend_f(blend);
  // The contour is made from the animation's name, so "contour_bf" without a name has no effect.
  if (const Str blend = json_value<Str>(node, "contour_bf", {}); !blend.empty() && !name.empty()) {
    contour = light_mask_of(name);
    contour_bf = find_blend_f(blend);
  }
}

void Anim_info::load_from_entry(const json& entry) {
  if (const json* node = json_find(entry, "animation"))
    load(*node);
}

void Anim_info::accept(Entity& entity) const {
  Anim_ctx& ctx = entity.m_anim_ctx;
  // Goes first because it resets the context: a contour, random frame or speed set earlier would
  // be lost. Without an animation here, the entity keeps the one it has.
  if (anim)
    ctx.set_anim(anim);
  ctx.m_blend_f = blend_f;
  ctx.m_deg = wrap_deg(default_deg);

  Entity_status& status = entity.m_status;
  status.layer_up = layer_up;
  status.fixed_deg = fixed_deg;
  status.return_back = return_back;
  status.ignore_scatter = ignore_scatter;
  status.disable_motion = disable_motion;

  if (contour) {
    ctx.set_contour(contour);
    ctx.m_contour_bf = contour_bf;
  }
  if (rand_cur_frame && ctx.m_anim)
    ctx.pick_random_frame();
  // Fewer than two numbers leave the speed as it is, and those after the second are ignored.
  if (anim_speed_scale.size() >= 2)
    ctx.m_speed_scale = random_speed_scale(anim_speed_scale[0], anim_speed_scale[1]);
}
