#pragma once
#include "game/entity/player/ability/ability.hpp"

/// An ability that only logs what happens to it, for trying the mechanism from the console.
class Ability_dummy final : public Ability {
public:
  static constexpr int ID = 1;

  Ability_dummy();
  ~Ability_dummy() override;

  int id() const override { return ID; }
  void on_upgrade() override;
  void on_downgrade() override;
};
