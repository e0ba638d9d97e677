#pragma once
#include "game/entity/enemy/proto-enemy.hpp"

/// The type "enemy.illaen": it drifts on with the motion that it had from its master.
class Illaen final : public Proto_enemy {
public:
  using Loader = Plain_enemy_loader<Illaen>;
  Illaen() : Proto_enemy(type_id_of<Illaen>()) {}
};
