#pragma once
#include "game/entity/enemy/proto-enemy.hpp"
#include "game/entity/util/heat-distort.hpp"
#include "util/timer.hpp"

/// The type "enemy.cosmic": it flickers into being, opens its eyes, and then fires volleys from a ring around itself.
/// All the while it pulls what is near towards itself and strews the canvas with stars.
class Cosmic final : public Proto_enemy {
public:
  class Loader;
  Cosmic() : Proto_enemy(type_id_of<Cosmic>()) {}

  void update(Delta_time dt) override;

private:
  enum class Phase { fading_in, eyes_closed, eyes_open };

  /// Speeds are per second.
  struct Settings {
    const Anim* closed_anim{};
    const Anim* open_anim{};
    const Anim* light_mask{}; ///< the contour of both
    Seconds fade_in_time{};
    Seconds eyes_open_timeout{};
    Seconds shoot_period{};
    Seconds particle_period{};
    real magnet_range{};
    real magnet_power{};
    real bullet_spawn_range{};
    real bullet_speed{};
    real bullet_accel{};
    real bullet_predict_speed{}; ///< stands for the mean speed of an accelerating bullet when it leads the player
    Str bullet;
    Heat_distort heat_distort_settings;
    int bullet_count{};
  };

  void start(const Settings& settings);
  void show(const Anim* anim);
  void strew_stars();
  void pull();
  void fade_in(Delta_time dt);
  void wait_for_eyes(Delta_time dt);
  void fire_volley();
  void fire_bullet();

  Settings m_settings;
  Phase m_phase = Phase::fading_in;
  Timer m_fade_in_timer;
  Timer m_eyes_open_timer;
  Timer m_shoot_timer;
  Timer m_particle_timer;
};

class Cosmic::Loader final : public Proto_enemy::Loader {
public:
  /// Every key is required, and "animations" must name two registered ones: eyes closed, then open.
  explicit Loader(const json& entry);
  Entity* operator()(Entity* master, Vec pos) override;

private:
  Settings m_settings;
};
