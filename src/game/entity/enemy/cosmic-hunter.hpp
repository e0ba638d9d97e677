#pragma once
#include "engine/graphic/animation/hitbox.hpp"
#include "game/entity/enemy/proto-enemy.hpp"
#include "util/timer.hpp"

/// The type "enemy.cosmic.hunter": it flies at one speed, keeps turning towards the player and fires single shots.
/// A second animation spins with it, slower as it loses hit points, and can be hit like the body.
/// Without a player it only spins.
class Cosmic_hunter final : public Proto_enemy {
public:
  class Loader;
  Cosmic_hunter() : Proto_enemy(type_id_of<Cosmic_hunter>()) {}

  void update(Delta_time dt) override;
  void draw(Image& dst, Vec offset) override;
  /// The foreground's circle, with the polygons of both the foreground and the body.
  const Hitbox* get_hitbox() override;

private:
  /// Speeds are per second.
  struct Settings {
    const Anim* foreground{};
    Str bullet_name;
    Seconds shoot_period{};
    real speed{};
    real rotate_speed{}; ///< of the steering
    real bullet_speed{};
    real shoot_deg{}; ///< how far a scattered shot strays to either side
    real initial_rot_spd{};
  };

  void start(const Settings& settings);
  void spin(Delta_time dt);
  void steer(const Phys& player);
  void fire(const Phys& player);

  Settings m_settings;
  Anim_ctx m_foreground;
  Timer m_shoot_timer;
  std::int64_t m_spawn_hp{};
  bool m_rot_dir = false; ///< the spin angle grows
  real m_rot_deg{};
  Hitbox m_hitbox;
  const Hitbox* m_joined_foreground{}; ///< with `m_joined_body`: what `m_hitbox` was made of
  const Hitbox* m_joined_body{};
};

class Cosmic_hunter::Loader final : public Proto_enemy::Loader {
public:
  /// Throws `kvt::Error` unless "animation" names the body, and in "foreground_name" an animation with a hitbox.
  explicit Loader(const json& entry);
  Entity* operator()(Entity* master, Vec pos) override;

private:
  Settings m_settings;
};
