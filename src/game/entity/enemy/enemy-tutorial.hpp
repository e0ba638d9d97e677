#pragma once
#include "game/entity/enemy/proto-enemy.hpp"

/// The type "enemy.tutorial": a target with no will of its own. The tutorial moves and arms it through update
/// callbacks.
class Enemy_tutorial final : public Proto_enemy {
public:
  using Loader = Plain_enemy_loader<Enemy_tutorial>;
  Enemy_tutorial() : Proto_enemy(type_id_of<Enemy_tutorial>()) {}
};
