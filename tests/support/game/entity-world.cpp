/*
 * Builds the program-wide objects that entities rely on, one after another: engine, animations,
 * clock, camera, entity manager. The destructor takes the last four down in reverse order, so the
 * entities go while the camera, the clock and the animations still stand. Bodies are handed bare
 * animation pointers, and an animation must be registered before a body can ask for it by name.
 */
#include "support/game/entity-world.hpp"

#include <nlohmann/json.hpp>

#include "core/hooks.hpp"
#include "engine/graphic/animation/anim-mgr.hpp"
#include "game/entity/camera.hpp"
#include "support/engine.hpp"

namespace test {

Entity_world::Entity_world() {
  init_engine();
  anim_mgr = std::make_unique<Anim_mgr>();
  kvt::get_time = [] { return 0.0; };
  kvt::camera = std::make_shared<Camera>();
  kvt::entity_mgr = std::make_unique<Entity_mgr>();
  add_anim("box", 8).set_hitbox(square_hitbox(8));
}

Entity_world::~Entity_world() {
  kvt::entity_mgr.reset();
  kvt::camera.reset();
  kvt::get_time = nullptr;
  anim_mgr.reset();
}

Anim& Entity_world::add_anim(const Str& name, int side, const std::vector<real>& durations) {
  const auto sprite = store_generated_sprite(name, {Image(side, side, box_color), Image(side, side, mask_opaque)});
  const auto anim = std::make_shared<Anim>();
  for (const real duration : durations) {
    Frame frame;
    frame.duration = duration;
    frame.directions = 1;
    // Integer division keeps whole pixels: side 8 puts the corner at (-4, -4), but side 7 at (-3,
    // -3), while `square_hitbox(7)` begins at -3.5.
    frame.source = {sprite, Vec(-side / 2, -side / 2)};
    frame.reinit_directions_by_source();
    anim->add_frame(std::move(frame));
  }
  anim_mgr->add_anim(name, anim);
  return *anim;
}

void Entity_world::define(const Str& definitions) {
  kvt::entity_mgr->register_types(json::parse(definitions));
}

Collidable& Entity_world::add_body(Vec pos, const Str& anim) {
  auto& body = kvt::entity_mgr->obtain<Collidable>();
  body.m_phys.pos = pos;
  body.m_hp = 1;
  body.m_anim_ctx.set_anim(anim_mgr->find_anim(anim).get());
  return body;
}

void Entity_world::step(int count) {
  for (int i = 0; i < count; ++i)
    kvt::entity_mgr->update(entity_step);
}

Hitbox square_hitbox(real side) {
  const real half = side / 2;
  return {.polygons = {{.points = {{-half, -half}, {half, -half}, {half, half}, {-half, half}}}}};
}

} // namespace test
