#pragma once
#include "game/entity/enemy/proto-enemy.hpp"

/// The type "enemy.cosmic.waiter": it dives straight down the canvas, ever faster.
class Cosmic_waiter final : public Proto_enemy {
public:
  class Loader;
  Cosmic_waiter() : Proto_enemy(type_id_of<Cosmic_waiter>()) {}
};

class Cosmic_waiter::Loader final : public Proto_enemy::Loader {
public:
  /// Needs "start_speed" and "accel".
  explicit Loader(const json& entry);
  Entity* operator()(Entity* master, Vec pos) override;

private:
  real m_start_speed;
  real m_accel;
};
