#pragma once

#include <functional>
#include <list>

#include "game/entity/util/anim-ctx.hpp"

struct Heat_distort;
struct Light;

/// What levels and loaders hang on an entity. Lists, so that a running callback may add another.
struct Entity_cbs {
  using Update_cb = std::function<void(Entity&, Delta_time)>;
  using Event_cb = std::function<void(Entity&)>;
  using Draw_cb = std::function<void(Entity&, Image&, Vec offset)>;

  std::list<Update_cb> m_update_cbs; ///< after the motion of every step
  std::list<Event_cb> m_kill_cbs;
  std::list<Event_cb> m_remove_cbs;
  std::list<Draw_cb> m_draw_cbs;       ///< under the sprite
  std::list<Draw_cb> m_draw_after_cbs; ///< over the sprite, the light and the heat distortion
};

/// The visible side of an `Entity`, and a base of nothing else.
class Entity_animated : public Entity_cbs {
public:
  Anim_ctx m_anim_ctx;
  Shared<Heat_distort> m_heat_distort; ///< may be null
  Shared<Light> m_light;               ///< may be null

  Entity_animated(const Entity_animated&) = delete;
  Entity_animated& operator=(const Entity_animated&) = delete;
  virtual ~Entity_animated() = default;

  /// Draws the sprite, the effects and the debug texts, moved by the camera's `offset`.
  virtual void draw(Image& dst, Vec offset);

private:
  friend class Entity;
  Entity_animated() = default;

  void update_effects(Delta_time dt);
};
