/*
 * Steps an entity through the frames of its animation and draws the current one. `update` gathers
 * time and spends it frame by frame, while `next_frame` picks each following index from the status
 * flags and reports endings through them. `draw` finds the sprite for the entity's angle, places
 * it, between two positions if motion is interpolated, and keeps that place as the start of the
 * next blur.
 */
#include "game/entity/util/anim-ctx.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/graphic-settings.hpp"
#include "core/timing.hpp"
#include "engine/graphic/animation/anim.hpp"
#include "engine/graphic/util/insert.hpp"
#include "game/entity/entity.hpp"
#include "game/util/ranges.hpp"
#include "util/error.hpp"
#include "util/random.hpp"

namespace {

/// What `anim` shows at a frame index and an angle, or null.
const Sprite_ctx* find_direction(const Anim* anim, std::size_t frame_idx, real deg) {
  const Frame* frame = anim ? anim->frame(frame_idx) : nullptr;
  return frame && !std::isnan(deg) ? frame->get_from_xfrag(deg) : nullptr;
}

/// A direction's sprite, held while it is drawn, and its offset. No sprite when there is no such direction or its
/// sprite has left the store.
struct Held_direction {
  Shared<Sprite> sprite;
  Vec offset;
};

Held_direction hold_direction(const Anim* anim, std::size_t frame_idx, real deg) {
  const Sprite_ctx* direction = find_direction(anim, frame_idx, deg);
  return direction ? Held_direction{direction->sprite.lock(), direction->offset} : Held_direction{};
}

Vec lerp_vec(Vec from, Vec to, double alpha) {
  return {std::lerp(double{from.x}, double{to.x}, alpha), std::lerp(double{from.y}, double{to.y}, alpha)};
}

} // namespace

// Every member not named here returns to its default, among them the frame index, the speed scale
// and the draw history. Settings for those must therefore come after this call.
void Anim_ctx::set_anim(const Anim* anim) {
  *this = {.m_blend_f = m_blend_f, .m_anim = anim, .m_deg = m_deg};
}

void Anim_ctx::set_contour(const Anim* contour) {
  kvt::require(m_anim, "m_anim не задан, поэтому контур может быть удалён при set_anim");
  m_contour = contour;
}

const Frame* Anim_ctx::current_frame() const {
  return m_anim ? m_anim->frame(m_frame_idx) : nullptr;
}

void Anim_ctx::pick_random_frame() {
  m_prev_frame_idx = m_frame_idx;
  m_frame_idx = rand_index(m_anim ? m_anim->frames().size() : 0);
}

void Anim_ctx::update(Delta_time dt, Entity_status& status) {
  if (m_speed_scale == 0 || status.stop_anim)
    return;
  m_frame_time = static_cast<real>(m_frame_time + m_speed_scale * dt);

  // One update can end several frames: with frames of 0.1 seconds and 0.25 gathered, two end and
  // 0.05 is left for the third.
  while (const Frame* frame = current_frame()) {
    const real duration = std::max(frame->duration, 0.f);
    // Written as a negation so that a NaN duration or time leaves the loop too.
    if (!(duration <= m_frame_time))
      return;
    const real time_before = std::exchange(m_frame_time, m_frame_time - duration);
    status.end_frame = true;
    next_frame(status);
    // A frame that uses up no time lasts one update; otherwise this would never end.
    if (m_frame_time == time_before)
      return;
  }
}

void Anim_ctx::next_frame(Entity_status& status) {
  if (status.rnd_frame) {
    pick_random_frame();
    return;
  }

  m_prev_frame_idx = m_frame_idx;
  if (status.goto_prev_frame) {
    if (m_frame_idx > 0)
      --m_frame_idx;
    // Checked after the step, so going from index 1 to 0 ends the animation in the same call, not
    // a frame later.
    if (m_frame_idx == 0 && status.no_restart_anim) {
      status.end_anim = true;
      status.goto_prev_frame = false;
    }
  } else if (m_frame_idx + 1 < m_anim->frames().size()) {
    ++m_frame_idx;
  } else if (status.return_back) {
    ++m_prev_frame_idx;
    // The index stays put in this call, so the last of three frames is shown for two turns: 0, 1,
    // 2, 2, 1, 0.
    status.goto_prev_frame = true;
  } else {
    status.end_anim = true;
    if (!status.no_restart_anim)
      m_frame_idx = 0;
  }
}

const Sprite_ctx* Anim_ctx::current_direction(real deg) const {
  return find_direction(m_anim, m_frame_idx, deg);
}

void Anim_ctx::draw(Image& dst, const Entity& entity, Vec offset) {
  if (!current_frame())
    return;
  const real deg =
      entity.m_status.rnd_deg_evr_frame ? rand_real_fast(360) : entity.facing_deg(m_deg, entity.m_phys.deg);
  const Held_direction body = hold_direction(m_anim, m_frame_idx, deg);
  if (!body.sprite)
    return;

  // Must be read before `m_interp_off` is renewed below: the first draw after interpolation comes
  // back has no interpolated place to blur from.
  const bool starts_afresh = m_reset_draw || m_interp_off;
  // The returns above come first, so a draw that finds no sprite leaves the reset pending for the
  // next one.
  m_reset_draw = false;
  m_interp_off = !graphic::enable_motion_interp || graphic::render_lag || entity.m_status.no_motion_interp;
  const bool interpolates = !starts_afresh && !m_interp_off && entity.m_old_pos_ready;
  const auto place_of = [&](const Held_direction& direction) {
    const Vec now = offset + entity.m_phys.pos + direction.offset;
    // With an old x of 10, a new one of 20 and an alpha of 0.25, the sprite is drawn at 12.5.
    return interpolates ? lerp_vec(offset + entity.m_old_pos + direction.offset, now, graphic::lerp_alpha) : now;
  };

  const Vec place = place_of(body);
  // On a fresh start both places are equal, so the blur doesn't stretch from a stale position.
  m_prev_draw_pos = starts_afresh ? place : m_draw_pos;
  m_draw_pos = place;
  insert_motion_blur(dst, *body.sprite, m_prev_draw_pos, m_draw_pos, m_blend_f, entity.m_uid);

  if (entity.m_status.disable_contour)
    return;
  if (const Held_direction contour = hold_direction(m_contour, m_frame_idx, deg); contour.sprite)
    insert(dst, *contour.sprite, place_of(contour), m_contour_bf);
}
