#pragma once
#include "game/entity/collidable.hpp"
#include "game/entity/entity-loader.hpp"
#include "game/entity/entity-mgr.hpp"
#include "game/entity/util/anim-info.hpp"
#include "game/entity/util/collidable-info.hpp"

/// The base of all enemies. Whatever their definition says, they pass through each other and no blast or magnet moves
/// them.
class Proto_enemy : public Collidable {
public:
  class Loader;

protected:
  explicit Proto_enemy(Type_id type_id);
};

/// Reads the keys that all enemies have: those of `Collidable_info`, and "animation".
class Proto_enemy::Loader : public Entity_loader {
public:
  explicit Loader(const json& entry);

protected:
  bool has_animation() const { return m_anim_info.anim != nullptr; }

  /// A new enemy with the common settings.
  template <class Enemy>
  Enemy& spawn(Entity* master, Vec pos) const {
    auto& enemy = kvt::entity_mgr->obtain<Enemy>();
    set_up(enemy, master, pos);
    return enemy;
  }

private:
  void set_up(Proto_enemy& enemy, Entity* master, Vec pos) const;

  Anim_info m_anim_info;
  Collidable_info m_collidable_info;
};

/// The loader of an enemy class that has no settings of its own.
template <class Enemy>
class Plain_enemy_loader final : public Proto_enemy::Loader {
public:
  using Loader::Loader;
  Entity* operator()(Entity* master, Vec pos) override { return &spawn<Enemy>(master, pos); }
};
