/*
 * Reads a bullet's collision and animation settings once, then applies them to a `Collidable` from
 * the entity manager at each call, which needs a running game.
 */
#include "game/entity/bullet-loader.hpp"

#include "game/entity/collidable.hpp"
#include "game/entity/entity-mgr.hpp"

Bullet_loader::Bullet_loader(const json& entry) {
  m_collidable_info.load(entry);
  m_anim_info.load_from_entry(entry);
}

Entity* Bullet_loader::operator()(Entity* master, Vec pos) {
  auto& bullet = kvt::entity_mgr->obtain<Collidable>();
  prepare(bullet, master, pos);
  m_collidable_info.accept(bullet);
  m_anim_info.accept(bullet);
  // Bullets share the plain `Collidable` type, so this flag is what `ignore_bullet` goes by.
  bullet.m_status.is_bullet = true;
  return &bullet;
}
