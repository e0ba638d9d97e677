#pragma once
#include "game/entity/collidable.hpp"
#include "game/entity/player/ability/ability-entry.hpp"

/// The kind of ship that the levels and the console make.
inline constexpr const char* player_kind = "player.boo.dark";

/// What every ship of the player has: hit points with a maximum, energy and abilities. It carries the sound listener,
/// and its death shakes the camera.
class Player : public Collidable, public Ability_entry {
public:
  std::int64_t m_hp_max{};
  std::int64_t m_energy{};
  std::int64_t m_energy_max{};
  std::int64_t m_fuel{};
  std::int64_t m_fuel_max{};
  real m_force{};       ///< braking
  real m_focus_force{}; ///< braking while focused
  // Factors for abilities to change.
  real m_energy_cost_mul = 1;
  real m_bullet_vel_mul = 1;
  real m_shoot_rate_mul = 1;

  Player();

  void update(Delta_time dt) override;
  void draw(Image& dst, Vec offset) override;
  void on_kill() override;
  /// Takes `amount` × `m_energy_cost_mul`, or all that is left.
  virtual void spend_energy(std::int64_t amount);

private:
  void move_listener() const;
};

/// The player of the running game, alive or dead; null without one.
Player* find_player();
